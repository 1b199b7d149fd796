/*
 * Keeps the score panel at its starting place during the drive and redraws its digits in each
 * frame, with sound and animation on a score change.
 */
#include "scenes/car_ride/result_of_the_game.h"

#include "scenes/car_ride/c_main_scr.h"

namespace Bomsel {
void resulOfTheGame::Start() {
  if (mainPanel)
    startPosPanel = mainPanel->transform().localPosition;
}

void resulOfTheGame::Update() {
  const c_MainScr* ride = c_MainScr::instance.get();
  if (!ride || !mainPanel)
    return;
  if (ride->GameFinish) {
    mainPanel->transform().set_position({-20, 0, 0});
    // Returning here freezes digits and effects while the drive is over.
    return;
  }
  if (!(mainPanel->transform().localPosition == startPosPanel))
    mainPanel->transform().localPosition = startPosPanel;
  // res_temp starts at 0, so an opening score of 0 is silent and the first other score triggers
  // the effects once.
  if (res_temp != ride->resultGame) {
    if (aud_str)
      aud_str->Play();
    if (anim_star)
      anim_star->Play("Anim");
    res_temp = ride->resultGame;
  }
  ShowNumber(result.get(), result_1.get(), digits, ride->resultGame);
  ShowNumber(resultCoins.get(), resultCoins1.get(), digits, ride->resultCoins);
}

}  // namespace Bomsel
