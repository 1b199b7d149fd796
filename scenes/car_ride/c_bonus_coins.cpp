#include "scenes/car_ride/c_bonus_coins.h"

#include "engine/clone.h"
#include "engine/named_methods.h"
#include "scenes/car_ride/c_main_scr.h"
#include "scenes/car_ride/c_second.h"
#include "scenes/car_ride/road_motion.h"

namespace Bomsel {
namespace {

constexpr float kRowSpeed = 3;
constexpr float kRowEndDistance = 0.5f;
constexpr float kCoinSpacing = 2;

engine::Transform* RowPoint(const c_Second& second, int index) {
  const auto& way = second.ml_wayForCarMIiss3;
  return index < static_cast<int>(way.size()) ? way[index].get() : nullptr;
}

}  // namespace

void c_bonusCoins::f_misCoinsStart() {
  if (c_Second* second = second_scr.get())
    second->Invoke("f_checkAwAy3", 1.2);
  Invoke("f_coins", 1);
}

void c_bonusCoins::f_coins() {
  c_MainScr* ride = c_MainScr::instance.get();
  c_Second* second = second_scr.get();
  if (!ride || !second)
    return;
  engine::Transform* start = RowPoint(*second, 2);
  if (!ride->GameFinish && ride->coinsStart &&
      second->pos_coints != c_Second::me_positionPlayer::notUse && start && coins && cointsParent) {
    ride->coinsStart = false;
    const engine::Vector3 p = start->position();
    cointsParent->transform().set_position(p);
    const engine::Quaternion rotation =
        engine::Quaternion::Euler({0, 0, coins->transform().worldRotationZ()});
    for (int k = 1; k <= kCoinsInRow; ++k) {
      abr = engine::Instantiate(*coins, {p.x + kCoinSpacing * k, p.y, p.z}, rotation,
                                &cointsParent->transform());
    }
    if (!coinsMoov) {
      StartCoroutine("f_cointMoov");
      coinsMoov = true;
    }
  } else if (!coinsMoov) {
    second->Invoke("f_checkAwAy3", 1.2);
  }
}

engine::Routine c_bonusCoins::f_cointMoov() {
  const engine::Handle<c_Second> second = second_scr;
  if (!second || !RowPoint(*second, 0) || !cointsParent)
    co_return;
  endCoins = RowPoint(*second, 0)->position();
  endCoins.x -= 10;
  const engine::Handle<engine::GameObject> row = cointsParent;
  while (row && !Arrived(row->transform(), endCoins)) {
    const c_MainScr* ride = c_MainScr::instance.get();
    if (!ride || ride->GameFinish) {
      row->transform().set_position(endCoins);
      if (second)
        second->missCoins = false;
    } else {
      StepTowards(row->transform(), endCoins, kRowSpeed);
    }
    co_yield nullptr;
    coinsMoov = false;
  }
}

void c_bonusCoins::Update() {
  c_Second* second = second_scr.get();
  if (!second || !cointsParent ||
      Distance(cointsParent->transform().position(), endCoins) > kRowEndDistance) {
    return;
  }
  if (abr)
    engine::Destroy(abr.get());
  second->pos_coints = c_Second::me_positionPlayer::notUse;
  cointsParent->transform().set_position({-50, 0, 0});
  StopCoroutine("f_cointMoov");
  second->missCoins = false;
}

const engine::NamedMethods* c_bonusCoins::namedMethods() const {
  static const engine::NamedMethods methods =
      engine::NamedMethods("c_bonusCoins")
          .Method("f_misCoinsStart", &c_bonusCoins::f_misCoinsStart)
          .Method("f_coins", &c_bonusCoins::f_coins)
          .Routine("f_cointMoov", &c_bonusCoins::f_cointMoov);
  return &methods;
}

}  // namespace Bomsel
