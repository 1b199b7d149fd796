/*
 * Puts the static state of the volleyball classes back to starting values in one pass. Statics
 * outlive a single game within a process, so events, lists, handles and flags are each reset by
 * hand here. A new static that carries match state needs its own line in this function.
 */
#include "volleyball/volleyball_statics.h"

#include "volleyball/match/dolphins_family_member.h"
#include "volleyball/match/player.h"
#include "volleyball/match/tamsis_family_member.h"
#include "volleyball/match/volleyball_controller.h"
#include "volleyball/shell/feature.h"
#include "volleyball/shell/game_controller.h"
#include "volleyball/shell/localization.h"
#include "volleyball/ui/menu_controller.h"
#include "volleyball/ui/ui_skill_button.h"

namespace volleyball {

void ResetVolleyballStatics() {
  Feature::host_.reset();
  GameController::_state = GameState::Menu;
  Localization::OnLocalizationChange.Clear();
  Localization::_local = Localization::Local::none;
  Player::OnBallFall.Clear();
  Player::Count = 0;
  Player::_lastTargetDelph.reset();
  Player::_lastTargetTamsis.reset();
  Player::HoaxType = Player::HoaxKind::Nan;
  Player::Players.clear();
  DolphinsFamilyMember::_familyMembers.clear();
  DolphinsFamilyMember::HasBall = false;
  // Not every starting value is zero or empty: this one is 0.95, and isFirstStart below goes back
  // to true.
  DolphinsFamilyMember::Probability = 0.95f;
  TamsisFamilyMember::_familyMembers.clear();
  TamsisFamilyMember::HasBall = false;
  VolleyballController::Instance.reset();
  VolleyballController::_whoSubmit.reset();
  VolleyballController::isFirstStart = true;
  MenuController::IsGame = false;
  MenuController::isEasy = false;
  MenuController::Instance.reset();
  // Empties only the list of handles.
  UiSkillButton::Buttons.clear();
}

}  // namespace volleyball
