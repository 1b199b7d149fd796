// The beach's sound calls and its language suffix. The play calls play nothing (the match's
// sounds go through the story's effects); the suffix is the two letters of a language ("ru",
// "sp", "en", ...), stored under "Lang" at the first f_Init with "FirstStart" beside it.
//
//   C_SoundController::f_PlaySound("menu2");   // plays nothing
//   C_SoundController::f_Init();               // "Lang" = "ru" on a Russian device
#pragma once

#include <string>
#include <string_view>

#include "engine/objects/game_static.h"
#include "framework/localization/language.h"

namespace volleyball {

class C_SoundController {
 public:
  C_SoundController() = delete;

  static inline engine::GameStatic<std::string> _lang;

  static void f_PlaySound(std::string_view) {}
  static void f_PlaySoundLang(std::string_view) {}
  // Without "FirstStart" stored: the device's suffix, stored under "Lang" with "FirstStart" 1;
  // otherwise the stored "Lang".
  static void f_Init();
  // The device language's suffix.
  static std::string f_LangSufix();
  // French "fr", German "de", Portuguese "pt", Russian "ru", Spanish "sp", any other "en".
  static std::string f_ConvertEnumToString(Kelvo::Languages::Language lang);
  // The language of `_lang`: English for "en", none or any other text.
  static Kelvo::Languages::Language f_ConvertStringToEnum();
};

}  // namespace volleyball
