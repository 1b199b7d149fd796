// The drive's dial clock: one tick a second turns the hand by -3 degrees; the 41st tick, or the
// first tick after the drive ended early, ends the drive and fades to the story scene
// "Scene1_End".
//
//   c_timer::instance->f_time();   // its first frame starts the ticks
#pragma once

#include "engine/objects/component.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"

namespace Bomsel {

class c_Second;

class c_timer : public engine::Component {
 public:
  static constexpr int kTicks = 41;
  static inline engine::GameStatic<engine::Handle<c_timer>> instance;

  engine::Handle<engine::Transform> strelka;  // the hand
  int z = 0;                                  // the hand's angle in degrees
  engine::Handle<engine::Transform> startPosStrelka;
  engine::Handle<c_Second> sec_scr;

  void f_time();
  void f_radial();

  const engine::NamedMethods* namedMethods() const override;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace Bomsel
