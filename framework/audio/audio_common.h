// Questions about an audio group asked by the game's sound switches.
//
//   if (!Common::IsGroupSettingsMuted(StreamGroup::VOICE)) ...  // the FX switch decides
#pragma once

#include "framework/audio/stream_group.h"

namespace Kelvo::Audio {

class Common {
 public:
  static bool IsMusicLikeGroup(StreamGroup group);
  // The MUSIC group's mute switch for a music-like group, the FX group's for every other.
  static bool IsGroupSettingsMuted(StreamGroup group);
  static float GetGroupVolume(StreamGroup group);
  static bool IsSoloGroup(StreamGroup group);
};

}  // namespace Kelvo::Audio
