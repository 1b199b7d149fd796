// The car ride's languages: one voice set (C_Lang) each, numbered as the ride stores them.
//
//   C_Enums::me_Local language = C_Sound::f_GetLang();   // the device's, ENG when unknown
#pragma once

#include <string_view>

namespace Bomsel {

struct C_Enums {
  enum class me_Local { ENG = 0, RUS = 1, FRA = 2, PORT = 3, ISP = 4 };
};

// "ENG", "RUS", ... for log lines.
std::string_view ToString(C_Enums::me_Local language);

}  // namespace Bomsel
