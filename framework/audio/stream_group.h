// The game's names for the first three audio groups; the numbers are the groups' positions in
// the settings' audio_groups list.
//
//   AudioController::PlaySound(clip, StreamGroup::MUSIC, 1, /*loop=*/true);
#pragma once

#include <cstdint>

namespace Kelvo {

enum class StreamGroup : int32_t {
  FX = 0,
  VOICE = 1,
  MUSIC = 2,
};

}  // namespace Kelvo
