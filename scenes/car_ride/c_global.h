// The ride's global object, which lives from the first page on for the whole run: the language
// chosen by flag, whether a drive has started since the first page last came to rest, and the
// lock of the advertising hook.
//
// `instance` is set when it is made; code that reads it checks it first.
//
//   if (c_global* global = c_global::instance.get()) global->endGame = true;
#pragma once

#include <string>

#include "engine/objects/component.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "engine/time/routine.h"
#include "scenes/car_ride/c_lang.h"

namespace Bomsel {

class c_global : public engine::Component {
 public:
  static inline engine::GameStatic<engine::Handle<c_global>> instance;

  engine::Handle<C_Lang> p_sound;
  bool endGame = false;     // a drive has started
  bool timer_flag = false;  // the advertising hook is locked
  std::string str_lang;     // "langEn", "langFr", "langSp", "langPt" or "langRus"
  bool b_lang = false;      // a language has been chosen by flag

  // The advertising hook of the drive's early end: writes "REKLAMA" and locks itself for 90 s.
  // It shows no advertisement.
  void f_showReklama();
  engine::Routine timerFlag();
  // Works out the language key of the global object's voice set, without selecting any set.
  void f_soundInvoke();

  const engine::NamedMethods* namedMethods() const override;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace Bomsel
