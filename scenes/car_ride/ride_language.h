// The ride's language keys and the voice manager's sets: "langEn" is ENG, "langFr" FRA, "langSp"
// ISP, "langPt" PORT and "langRus" RUS, the keys the first page's flags carry as tags.
//
//   p_sound = ChangeRideLanguage(*LanguageOfKey("langFr"));
#pragma once

#include <optional>
#include <string_view>

#include "scenes/car_ride/c_enums.h"
#include "scenes/car_ride/c_lang.h"

namespace Bomsel {

// The language of a key, or none for another text.
std::optional<C_Enums::me_Local> LanguageOfKey(std::string_view key);
// The key of a language.
std::string_view KeyOfLanguage(C_Enums::me_Local language);
// The languages in the order the ride compares them: ENG, FRA, ISP, PORT, RUS.
inline constexpr C_Enums::me_Local kRideLanguages[] = {
    C_Enums::me_Local::ENG, C_Enums::me_Local::FRA, C_Enums::me_Local::ISP, C_Enums::me_Local::PORT,
    C_Enums::me_Local::RUS};

// The voice manager's set of `language`, made current; null (logged) without a voice manager or
// without such a set.
C_Lang* ChangeRideLanguage(C_Enums::me_Local language);

}  // namespace Bomsel
