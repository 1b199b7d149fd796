// A mission car's sounds: its engine loops while the car plays a mission of the running drive,
// and its horn (an animation event of its own clips) sounds the horn of its kind, by the car's
// tag: "bus", "mail", "police", "traveler" or "racing".
//
//   signal->f_busFafa();   // from the car's "signal" clip
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"

namespace Bomsel {

class c_Second;

class c_carSignal : public engine::Component {
 public:
  using Source = engine::Handle<engine::AudioSource>;

  Source audBusFafa, audRacFafa, audTravFafa, audPolicFafa, audMailFafa;
  Source sound_car;
  engine::Handle<engine::GameObject> ob_car;
  engine::Handle<c_Second> scnd_scr;
  bool key = false;  // the engine loop has been started

  void f_busFafa();
  void f_playAud();

  const engine::NamedMethods* namedMethods() const override;

 protected:
  void Update() override;
};

}  // namespace Bomsel
