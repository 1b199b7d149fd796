// c_Second: the coin row's lane choice (the row itself is c_bonusCoins).
#include "engine/math/random.h"
#include "scenes/car_ride/c_main_scr.h"
#include "scenes/car_ride/c_second.h"

namespace Bomsel {

void c_Second::f_checkAwAy3() {
  c_MainScr* ride = c_MainScr::instance.get();
  // The retries end with the drive.
  if (!ride || ride->GameFinish)
    return;
  if (!ride->coinsStart && pos_coints == me_positionPlayer::notUse) {
    const me_positionPlayer lane = LaneOfDraw(engine::Random::Range(0, 3));
    if (FillWay(ml_wayForCarMIiss3, lane))
      pos_coints = lane;
  }
  if (pos_coints == me_positionPlayer::notUse || pos_coints == pos_Mission_car2 ||
      pos_coints == pos_Mission_car || pos_coints == pos_Blue_car) {
    pos_coints = me_positionPlayer::notUse;
    Invoke("f_checkAwAy3", 1);
    return;
  }
  if (!missCoins) {
    ride->coinsStart = true;
    missCoins = true;
  }
}

}  // namespace Bomsel
