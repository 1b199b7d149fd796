// A named output group of the mixer. Headless there is no routing: sources only carry the group
// they were given, so the game can read it back.
//
//   auto voice = std::make_shared<engine::AudioMixerGroup>(engine::AudioMixerGroup{"Voice"});
//   source->outputAudioMixerGroup = voice;
#pragma once

#include <string>

namespace engine {

struct AudioMixerGroup {
  std::string name;
};

}  // namespace engine
