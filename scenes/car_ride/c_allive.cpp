/*
 * Polls a static flag of c_MainScr in Update, so removal needs no call from the ride.
 */
#include "scenes/car_ride/c_allive.h"

#include "engine/objects/game_object.h"
#include "scenes/car_ride/c_main_scr.h"

namespace Bomsel {

void c_allive::Awake() {
  engine::DontDestroyOnLoad(&gameObject());
}

void c_allive::Update() {
  if (c_MainScr::endGame)
    engine::DestroyImmediate(&gameObject());
}

}  // namespace Bomsel
