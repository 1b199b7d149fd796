/*
 * One suffix in _lang is shared by all the static methods. The first start derives it from the
 * device language; later starts read the stored text, so a later change of the device language has
 * no effect. f_ConvertStringToEnum reads _lang, so f_Init has to come before it.
 */
#include "volleyball/props/c_sound_controller.h"

#include "engine/io/preferences.h"
#include "framework/localization/languages.h"

namespace volleyball {

using Kelvo::Languages::Language;

void C_SoundController::f_Init() {
  engine::Preferences& prefs = engine::Preferences::Current();
  if (!prefs.HasKey("FirstStart")) {
    _lang = f_LangSufix();
    prefs.SetInt("FirstStart", 1);
    prefs.SetString("Lang", _lang);
  } else {
    _lang = prefs.GetString("Lang");
  }
}

std::string C_SoundController::f_LangSufix() {
  return f_ConvertEnumToString(Kelvo::Languages::GetSystemLanguage());
}

std::string C_SoundController::f_ConvertEnumToString(Language lang) {
  switch (lang) {
    case Language::French:
      return "fr";
    case Language::German:
      return "de";
    case Language::Portuguese:
      return "pt";
    case Language::Russian:
      return "ru";
    case Language::Spanish:
      // f_ConvertStringToEnum compares against these same texts, so both lists must change
      // together: a suffix known only here would read back as English.
      return "sp";
    default:
      return "en";
  }
}

Language C_SoundController::f_ConvertStringToEnum() {
  if (_lang == "ru")
    return Language::Russian;
  if (_lang == "sp")
    return Language::Spanish;
  if (_lang == "de")
    return Language::German;
  if (_lang == "pt")
    return Language::Portuguese;
  if (_lang == "fr")
    return Language::French;
  return Language::English;
}

}  // namespace volleyball
