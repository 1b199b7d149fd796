#include "scenes/car_ride/c_main_scr.h"

#include "engine/objects/named_methods.h"
#include "engine/time/routine.h"
#include "framework/services/coroutine_handler.h"
#include "scenes/car_ride/c_global.h"
#include "scenes/car_ride/c_sound.h"
#include "scenes/car_ride/ride_language.h"

namespace Bomsel {
namespace {

// Takes the end request back once every step of the frame has seen it. It runs on the persistent
// runner: the ride state that asks may destroy itself in this frame (c_allive).
engine::Routine ClearEndRequestAtFrameEnd() {
  co_yield engine::WaitForEndOfFrame();
  c_MainScr::endGame = false;
}

}  // namespace

void c_MainScr::Awake() {
  instance = this;
}

void c_MainScr::Start() {
  const c_global* global = c_global::instance.get();
  if (global && global->b_lang) {
    f_setLang();
    return;
  }
  p_sound = ChangeRideLanguage(C_Sound::f_GetLang());
}

void c_MainScr::Update() {
  if (endGame)
    f_endGame();
}

void c_MainScr::f_endGame() {
  resultGame = 0;
  resultCoins = 0;
  missComplet1 = missComplet2 = missComplet3 = missComplet4 = false;
  chekWayMiss1 = chekWayMiss2 = chekWayMiss3 = chekWayMiss4 = -1;
  Kelvo::CoroutineHandler::Start(ClearEndRequestAtFrameEnd());
}

void c_MainScr::f_setLang() {
  const c_global* global = c_global::instance.get();
  if (!global)
    return;
  if (std::optional<C_Enums::me_Local> language = LanguageOfKey(global->str_lang))
    p_sound = ChangeRideLanguage(*language);
}

const engine::NamedMethods* c_MainScr::namedMethods() const {
  static const engine::NamedMethods methods = engine::NamedMethods("c_MainScr")
                                                  .Method("f_endGame", &c_MainScr::f_endGame)
                                                  .Method("f_setLang", &c_MainScr::f_setLang);
  return &methods;
}

}  // namespace Bomsel
