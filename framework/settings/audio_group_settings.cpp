/*
 * Gives an audio group's display name from its number; numbers without a built-in name, negative
 * ones included, are spelled out.
 */
#include "framework/settings/audio_group_settings.h"

namespace Kelvo {

std::string AudioGroupSettings::GetDefaultNameGroup(int index) {
  switch (index) {
    case FX:
      return "FX";
    case VOICE:
      return "VOICE";
    case MUSIC:
      return "MUSIC";
    default:
      return "Id " + std::to_string(index);
  }
}

}  // namespace Kelvo
