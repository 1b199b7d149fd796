// One audio group's behaviour: whether it plays like music, whether a new sound stops the
// group's others, and how loud it is against the master volume.
//
// The settings record holds one entry per group, indexed by the group's number (FX, VOICE, MUSIC
// first; projects may add more).
//
//   AudioGroupSettings music(/*isMusicLike=*/true, /*isSoloGroup=*/true, 0.3f);
//   AudioGroupSettings::GetDefaultNameGroup(AudioGroupSettings::MUSIC);  // "MUSIC"
#pragma once

#include <string>

namespace Kelvo {

struct AudioGroupSettings {
  static constexpr int FX = 0;
  static constexpr int VOICE = 1;
  static constexpr int MUSIC = 2;

  AudioGroupSettings() = default;
  AudioGroupSettings(bool isMusicLike, bool isSoloGroup, float volume_multiplier)
      : isMusicLike(isMusicLike), isSoloGroup(isSoloGroup), volume_multiplier(volume_multiplier) {}

  // "FX", "VOICE" and "MUSIC" for the built-in groups, "Id <index>" for the others.
  static std::string GetDefaultNameGroup(int index);

  friend bool operator==(const AudioGroupSettings&, const AudioGroupSettings&) = default;

  bool isMusicLike = false;
  bool isSoloGroup = false;
  float volume_multiplier = 0;
};

}  // namespace Kelvo
