// The family's car in the drive: the animation events of its dashboard clips swap its window,
// roof and bonnet parts and play its sounds.
//
//   "raise the window" clip: ... {"time": 1.8, "function": "f_widowOpen"} ...
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"

namespace Bomsel {

class c_paenl;

class c_car : public engine::Component {
 public:
  using Object = engine::Handle<engine::GameObject>;
  using Source = engine::Handle<engine::AudioSource>;

  Object ob_winOld;   // the window at rest
  Object ob_winNew;   // raised
  Object ob_winDOWN;  // lowered
  Object ob_roof;
  Object ob_carOpenKapot;
  Source aud_fafa, aud_HoodUp, aud_HoodDown;
  engine::Handle<c_paenl> panel_scr;

  void f_AudFafa();
  void f_AudHooDUp();
  void f_AudHoodDown();
  void f_widowOpen();
  void f_widowClose();
  void f_widowAlreadyClose();
  void f_roofOpen();
  void f_roofClose();
  void f_kapotOpen();
  void f_kapotClose();
  void f_checkWindow();

  const engine::NamedMethods* namedMethods() const override;
};

}  // namespace Bomsel
