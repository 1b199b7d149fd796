/*
 * Answers taps on "yes" and "no" and redraws the score and coin digits of c_MainScr in each frame.
 * Taps are handled first and need no ride state; without one the digits stay as they were.
 */
#include "scenes/car_ride/result_final.h"

#include "engine/objects/game_object.h"
#include "engine/objects/named_methods.h"
#include "engine/objects/scene.h"
#include "scenes/car_ride/c_main_scr.h"
#include "scenes/car_ride/ride_tap.h"

namespace Bomsel {

void resultFinal::Update() {
  if (const RideTap tap = TapThisFrame(); tap.down) {
    ray = tap.ray;
    hit = tap.hit;
    if (hit) {
      const std::string& name = hit.collider->gameObject().name();
      if (name == "yes")
        engine::SceneManager::Current().RequestLoad(kDriveBuildPosition);
      else if (name == "no")
        Invoke("f_endGame", 0);
    }
  }
  const c_MainScr* ride = c_MainScr::instance.get();
  if (!ride)
    return;
  // A score of 47 gives 4 tens and 47 - 40 = 7 units. From 100 on the tens exceed 9 and ShowTens
  // leaves its renderer unchanged.
  nm2 = ride->resultGame / 10;
  nm1 = ride->resultGame - 10 * nm2;
  ShowDigit(result.get(), digits, nm1);
  ShowTens(result_1.get(), digits, nm2);
  m2 = ride->resultCoins / 10;
  m1 = ride->resultCoins - 10 * m2;
  ShowDigit(resultCoins.get(), digits, m1);
  ShowTens(resultCoins1.get(), digits, m2);
}

void resultFinal::f_endGame() {
  // The request is static, so it can be set even when no ride state exists.
  c_MainScr::endGame = true;
  engine::SceneManager::Current().RequestLoad(kFirstPageBuildPosition);
}

const engine::NamedMethods* resultFinal::namedMethods() const {
  static const engine::NamedMethods methods = engine::NamedMethods("resultFinal")
                                                  .Method("f_endGame", &resultFinal::f_endGame)
                                                  .Method("f_finGame", &resultFinal::f_finGame);
  return &methods;
}

}  // namespace Bomsel
