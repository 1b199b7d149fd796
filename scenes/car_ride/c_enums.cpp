/*
 * Turns a voice set's language into a short name for logs, with "?" for a value outside the
 * enumerators.
 */
#include "scenes/car_ride/c_enums.h"

namespace Bomsel {

std::string_view ToString(C_Enums::me_Local language) {
  switch (language) {
    case C_Enums::me_Local::ENG:
      return "ENG";
    case C_Enums::me_Local::RUS:
      return "RUS";
    case C_Enums::me_Local::FRA:
      return "FRA";
    case C_Enums::me_Local::PORT:
      return "PORT";
    case C_Enums::me_Local::ISP:
      return "ISP";
  }
  return "?";
}

}  // namespace Bomsel
