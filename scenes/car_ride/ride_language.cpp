/*
 * Translates between language keys and enum values and asks the voice manager to switch sets.
 */
#include "scenes/car_ride/ride_language.h"

#include "engine/log.h"
#include "scenes/car_ride/c_sound.h"

namespace Bomsel {

// Searches kRideLanguages through KeyOfLanguage, so a new language needs an entry in both. The
// match is exact, and empty text finds nothing because each listed language has a key.
std::optional<C_Enums::me_Local> LanguageOfKey(std::string_view key) {
  for (C_Enums::me_Local language : kRideLanguages) {
    if (KeyOfLanguage(language) == key)
      return language;
  }
  return std::nullopt;
}

std::string_view KeyOfLanguage(C_Enums::me_Local language) {
  switch (language) {
    case C_Enums::me_Local::ENG:
      return "langEn";
    case C_Enums::me_Local::FRA:
      return "langFr";
    case C_Enums::me_Local::ISP:
      return "langSp";
    case C_Enums::me_Local::PORT:
      return "langPt";
    case C_Enums::me_Local::RUS:
      return "langRus";
  }
  // A value outside the five cases gives an empty key.
  return {};
}

C_Lang* ChangeRideLanguage(C_Enums::me_Local language) {
  C_Sound* sound = C_Sound::instance.get();
  if (!sound) {
    engine::Log::Warning("C_Sound: no voice manager in this scene");
    return nullptr;
  }
  return sound->f_ChangeLang(language);
}

}  // namespace Bomsel
