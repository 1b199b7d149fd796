// A named output group of the mixer, with a volume and a mute of its own: every source sent to
// the group is heard at the group's volume, and not at all while the group is muted.
//
//   auto voice = std::make_shared<engine::AudioMixerGroup>(engine::AudioMixerGroup{"Voice"});
//   source->outputAudioMixerGroup = voice;
//   voice->volume = 0.5f;   // every voice at half its loudness
#pragma once

#include <string>

namespace engine {

struct AudioMixerGroup {
  std::string name;
  // 0 to 1; values outside are taken as the nearest end.
  float volume = 1;
  bool mute = false;
};

}  // namespace engine
