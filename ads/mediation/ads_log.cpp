/*
 * Builds a new string around a copy of the text, which goes in unescaped.
 */
#include "ads/mediation/ads_log.h"

namespace Kelvo::ADS::Core {

std::string ColoredForLog(std::string_view text) {
  return "<color=#15AFFF>" + std::string(text) + "</color>";
}

}  // namespace Kelvo::ADS::Core
