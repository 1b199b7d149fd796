// Chainable forms over a play request that take the game's StreamGroup names.
//
//   AudioHandler request = AudioControllerBase::Play(clips);
//   AudioHandlerExtensions::SetGroup(request, StreamGroup::VOICE).Start();
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_mixer_group.h"
#include "framework/audio/audio_handler.h"
#include "framework/audio/audio_stream_container.h"
#include "framework/audio/stream_group.h"

namespace Kelvo {

class AudioHandlerExtensions {
 public:
  using AudioHandler = Audio::AudioHandler;

  // The group named `type`, or null (logged).
  static Audio::AudioStreamContainer* Container(StreamGroup type);
  static AudioHandler& Group(AudioHandler& handler, StreamGroup group = StreamGroup::FX);
  static AudioHandler& SetGroup(AudioHandler& handler, StreamGroup group = StreamGroup::FX);
  static AudioHandler& SetVolume(AudioHandler& handler, float volume = 1);
  static AudioHandler& SetLoop(AudioHandler& handler, bool loop = false);
  static AudioHandler& SetPitch(AudioHandler& handler, float pitch = 1);
  static AudioHandler& SetIgnorePause(AudioHandler& handler, bool ignore_pause = false);
  static AudioHandler& SetIntervals(AudioHandler& handler, std::vector<float> intervals);
  static AudioHandler& SetMixerGroup(AudioHandler& handler,
                                     std::shared_ptr<engine::AudioMixerGroup> mixer_group);
};

}  // namespace Kelvo
