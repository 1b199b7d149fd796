/*
 * Plays a dolphin's part in the rally: a random draw against the shared Probability decides each
 * catch, and a pass flies the ball to another dolphin, whose own CatchBall then draws again. When
 * the computer plays the side, a coroutine also hands out skills; otherwise taps select the
 * members and ready them.
 */
#include "volleyball/match/dolphins_family_member.h"

#include <string>

#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/objects/game_object.h"
#include "engine/time/time.h"
#include "story/sound/sound_effects_controller.h"
#include "volleyball/match/menu_settings.h"
#include "volleyball/match/tamsis_family_member.h"
#include "volleyball/match/volleyball_controller.h"
#include "volleyball/shell/feature.h"
#include "volleyball/ui/ui_skill_button.h"

namespace volleyball {
namespace {

using Settings = CrossSetings::MenuSetings;

// A draw of 0.3 gives 6.5 seconds here and 13 in HideDelay.
double PowerDelay() {
  return 5 + 5 * static_cast<double>(engine::Random::Value());
}
double HideDelay() {
  return 10 + 10 * static_cast<double>(engine::Random::Value());
}

}  // namespace

void DolphinsFamilyMember::Awake() {
  Logic = Settings::IsSingle ? LogicKind::Computer : LogicKind::Player;
  Player::Awake();
  if (Logic == LogicKind::Computer)
    ComputerLogica();
  _familyMembers.push_back(this);
}

void DolphinsFamilyMember::ComputerLogica() {
  if (Logic == LogicKind::Computer)
    StartCoroutine(SkillTimer());
}

engine::Routine DolphinsFamilyMember::SkillTimer() {
  _nextPower = engine::Time::time() + PowerDelay();
  _nextHide = engine::Time::time() + HideDelay();
  // Due times are absolute game times, redrawn from the current time once reached. The yield at
  // the bottom lets the frame go on; without it this loop would never return.
  while (true) {
    const double now = engine::Time::time();
    if (_nextPower <= now) {
      AddSkill(Ball::Efects::Power);
      _nextPower = now + PowerDelay();
    }
    if (_nextHide <= now) {
      AddSkill(Ball::Efects::Hide);
      _nextHide = now + HideDelay();
    }
    co_yield nullptr;
  }
}

void DolphinsFamilyMember::Hoax(Ball& ball) {
  HasBall = HoaxType == HoaxKind::Infinity;
  std::vector<Player*> others;
  for (const auto& member : _familyMembers) {
    if (member && member.get() != this)
      others.push_back(member.get());
  }
  Player* receiver = Feature::Some(others);
  engine::Log::Info("Hoax " + (receiver ? receiver->gameObject().name() : std::string()));
  IsHoax = false;
  ++Count;
  // This draw sets only how the receiver looks in flight, since Flight selects a player with
  // IsHoax set and prompts its catch animation. CatchBall draws again on arrival, by then against
  // the 0.995 set below.
  if (receiver) {
    receiver->IsHoax = engine::Random::Value() < Probability;
    if (receiver->IsHoax)
      receiver->State = PlayerState::Active;
  }
  // Count already includes this pass: after two passes it becomes 3, and the ball goes over the
  // net instead, even when there is no other dolphin to receive it.
  if (Settings::UnderFour && Count > 2) {
    BallToEnemy(ball);
    return;
  }
  if (!receiver)
    return;
  ball.Flight(receiver, {});
  Probability = 0.995f;
}

void DolphinsFamilyMember::Select() {
  if (Logic != LogicKind::Computer && HasBall)
    set_RedyGo(true);
  BallSelect();
}

void DolphinsFamilyMember::UnSelect() {
  Play(AnimationState::Idle);
  State = PlayerState::NonActive;
}

void DolphinsFamilyMember::BallSelect() {
  Play(AnimationState::Active);
  State = PlayerState::Active;
  // On a computer's side several dolphins may be Active at once; on a player's side selecting one
  // takes the pose from the others.
  if (Logic == LogicKind::Computer)
    return;
  for (const auto& member : _familyMembers) {
    if (member && member.get() != this && member->State == PlayerState::Active)
      member->UnSelect();
  }
}

void DolphinsFamilyMember::CatchBall(Ball& ball, const std::vector<Ball::Efects>& efcts) {
  engine::Log::Info("override void CatchBall");
  if (_effect)
    _effect->Play("волны");
  HasBall = HoaxType == HoaxKind::Infinity;
  TamsisFamilyMember::HasBall = false;
  CatchAnimOnce();
  IsHoax = engine::Random::Value() < Probability;
  engine::Log::Info(std::string("IsHoax ==") + TrueFalse(IsHoax));
  if (IsHoax) {
    State = PlayerState::Active;
    if (schelk_effect)
      schelk_effect->Play("schelk_effect");
    Bomsel::SoundEffectsController::StopAnd_Play_By_Name_Once(WithRandomDigit("del"));
  } else if (Player* who = VolleyballController::_whoSubmit.get()) {
    if (auto* joy = who->gameObject().GetComponentInChildren<engine::Animator>())
      joy->Play("joy");
  }
  Player::CatchBall(ball, efcts);
  // Set last, because the miss branch above needs the previous catcher, who is the one to cheer.
  VolleyballController::_whoSubmit = this;
}

void DolphinsFamilyMember::BallFall(Ball& ball) {
  Play(AnimationState::Fall);
  Player::BallFall(ball);
}

void DolphinsFamilyMember::ResetSkills() {
  if (Logic != LogicKind::Computer) {
    // The buttons are reset while Efects still lists the skills in use, ahead of the base class's
    // own reset.
    for (Ball::Efects efect : Efects)
      UiSkillButton::ResetSkill(2, efect);
  }
  Player::ResetSkills();
}

}  // namespace volleyball
