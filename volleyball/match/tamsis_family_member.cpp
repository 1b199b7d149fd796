/*
 * Plays the family's side: a tap makes a member ready and active, and CatchBall turns that
 * readiness into a catch or a fall. A ready catch goes on to Player::CatchBall, which shoots or
 * comes back to Hoax for a pass.
 */
#include "volleyball/match/tamsis_family_member.h"

#include <string>

#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/objects/game_object.h"
#include "story/sound/sound_effects_controller.h"
#include "volleyball/match/dolphins_family_member.h"
#include "volleyball/match/menu_settings.h"
#include "volleyball/match/volleyball_controller.h"
#include "volleyball/props/c_tuturial.h"
#include "volleyball/shell/feature.h"
#include "volleyball/ui/menu_controller.h"
#include "volleyball/ui/ui_skill_button.h"

namespace volleyball {
void TamsisFamilyMember::Hoax(Ball& ball) {
  HasBall = HoaxType == HoaxKind::Infinity;
  std::vector<Player*> others;
  for (const auto& member : _familyMembers) {
    if (member && member.get() != this)
      others.push_back(member.get());
  }
  Player* receiver = Feature::Some(others);
  IsHoax = false;
  ++Count;
  // Count rises before the test: passes 1 and 2 stay in the side, and the third makes it 3, so
  // BallToEnemy sends the ball over and sets Count back to 0.
  if (CrossSetings::MenuSetings::UnderFour && Count > 2) {
    engine::Log::Info("dsaosdngonadgonas[odgn");
    BallToEnemy(ball);
    return;
  }
  if (!receiver)
    return;
  // The receiver's catch is settled here, since CatchBall sets IsHoax itself only while the mode
  // is Nan.
  receiver->IsHoax = true;
  ball.Flight(receiver, {});
}

void TamsisFamilyMember::Select() {
  VolleyballController* controller = VolleyballController::Instance.get();
  if (controller && controller->_tutor && controller->_tutor->gameObject().activeSelf())
    controller->_tutor->f_DeActiveTutor();
  if (_effect)
    _effect->gameObject().SetActive(true);
  set_RedyGo(true);
  BallSelect();
}

void TamsisFamilyMember::UnSelect() {
  if (_effect)
    _effect->gameObject().SetActive(false);
  Feature::Invoke(1, engine::Callback<void()>::Bind(this, [this] { Play(AnimationState::Idle); }));
  State = PlayerState::NonActive;
}

// Keeps one family member active at a time by unselecting the others that are.
void TamsisFamilyMember::BallSelect() {
  Play(AnimationState::Active);
  for (const auto& member : _familyMembers) {
    if (member && member.get() != this && member->State == PlayerState::Active)
      member->UnSelect();
  }
  State = PlayerState::Active;
}

void TamsisFamilyMember::CatchBall(Ball& ball, const std::vector<Ball::Efects>& efcts) {
  // Sets the dolphins' chance for the shot that may follow this catch: 0.55 in the easy game, 0.85
  // otherwise.
  DolphinsFamilyMember::Probability = MenuController::isEasy ? 0.55f : 0.85f;
  HasBall = HoaxType == HoaxKind::Infinity;
  DolphinsFamilyMember::HasBall = false;
  CatchAnimOnce();
  if (RedyGo()) {
    if (schelk_effect)
      schelk_effect->Play("schelk_effect");
    Bomsel::SoundEffectsController::Play_By_Name(WithRandomDigit("gip"));
    // Nan means the first catch since a shot. Range(0, 2) gives 0 or 1, so both modes are equally
    // likely, and the catch is sure to hold.
    if (HoaxType == HoaxKind::Nan) {
      HoaxType = engine::Random::Range(0, 2) == 0 ? HoaxKind::Infinity : HoaxKind::Noninfinity;
      IsHoax = true;
    }
    VolleyballController::_whoSubmit = this;
    Player::CatchBall(ball, efcts);
    return;
  }
  BallFall(ball);
  // On a miss, the member who last took the ball celebrates; a serve clears it, so a missed first
  // ball may have no one. The child count is tested because front() needs a child.
  if (Player* who = VolleyballController::_whoSubmit.get()) {
    if (who->transform().childCount() > 0) {
      if (auto* jump =
              who->transform().children().front()->gameObject().GetComponent<engine::Animator>())
        jump->Play("прыжок");
    }
    Bomsel::SoundEffectsController::StopAnd_Play_By_Name_Once(WithRandomDigit("delw"));
    Bomsel::SoundEffectsController::Play_By_Name("missball");
  }
}

void TamsisFamilyMember::BallFall(Ball& ball) {
  Play(AnimationState::Fall);
  Player::BallFall(ball);
}

// The buttons are reset first, while Efects still lists which ones; the base call then empties it.
void TamsisFamilyMember::ResetSkills() {
  for (Ball::Efects efect : Efects)
    UiSkillButton::ResetSkill(1, efect);
  Player::ResetSkills();
}

}  // namespace volleyball
