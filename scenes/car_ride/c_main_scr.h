// The ride state: the drive's score, coins, mission counters and clock, the voice set of the
// ride, and the static request to end the ride and go back to the first page.
//
// Each page of the ride has one; the drive's outlives the drive (it keeps the result for the
// result screen) until the end request. `instance` is the one made last. While the end request
// is set, every ride state resets its result at its Update; the request is taken back at the end
// of that frame, so every keep-alive object (c_allive) sees it in the same frame.
//
//   c_MainScr::endGame = true;                      // the result screen's "no"
//   c_MainScr* ride = c_MainScr::instance.get();    // null when no ride state lives
#pragma once

#include "engine/objects/component.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "scenes/car_ride/c_lang.h"

namespace Bomsel {

class c_MainScr : public engine::Component {
 public:
  static inline engine::GameStatic<engine::Handle<c_MainScr>> instance;
  static inline engine::GameStatic<bool> endGame = false;

  bool GameFinish = false;
  bool smoked = false;
  int resultGame = 0;
  int resultCoins = 0;
  int chekWayMiss1 = -1;  // oncoming car
  int chekWayMiss2 = -1;  // slow car
  int chekWayMiss3 = -1;  // rain
  int chekWayMiss4 = -1;  // smoking car
  bool missComplet1 = false;
  bool missComplet2 = false;
  bool missComplet3 = false;
  bool missComplet4 = false;
  bool coinsStart = false;
  bool ob_b_bottons = true;
  int time = 0;
  engine::Handle<C_Lang> p_sound;

  // Resets the result (score, coins, mission counters and flags) and has the end request taken
  // back at the end of this frame; the clock, the finish flag and the voice set stay.
  void f_endGame();
  // The voice set of the language key chosen by flag ("langEn", ...); another key keeps it.
  void f_setLang();

  const engine::NamedMethods* namedMethods() const override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace Bomsel
