// A skill button of one side: it fills up over its cooldown, then a press switches its skill on
// for the whole side (particles circle the button) and another press switches it off. When the
// side shoots, its switched-on skills end and their buttons start a new cooldown.
//
//   UiSkillButton::ResetSkill(1, Ball::Efects::Power);   // the family's Power button
#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/objects/component.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "engine/objects/particle_system.h"
#include "engine/time/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "volleyball/match/ball.h"

namespace volleyball {

class UiSkillButton : public engine::Component {
 public:
  // Every skill button, in order of creation.
  static inline engine::GameStatic<std::vector<engine::Handle<UiSkillButton>>> Buttons;

  engine::Handle<engine::Image> SkillImage;
  engine::Handle<engine::Button> SkillButton;
  engine::Handle<engine::ParticleSystem> ParticleSystem;
  Ball::Efects Efect = Ball::Efects::Power;
  // 1 the family, 2 the dolphins.
  int Player = 1;
  // Cooldown in seconds.
  float _time = 5;
  bool _isSelecteble = false;
  bool _isActive = false;

  // Not pressable, empty, cooling down again; the particles stop.
  void Reset();
  // The button's press: switches the skill.
  void Enable();
  static void ResetSkill(int player, Ball::Efects efect);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine Cooldown();
  void StopParticles();

  engine::Tween _sequence;
  engine::RoutineHandle _cooldown;
};

}  // namespace volleyball
