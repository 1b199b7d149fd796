/*
 * Lets callers use StreamGroup names where the audio core expects a group index, and offers the
 * request's options as free-standing setters. Each setter forwards to the AudioHandler method and
 * returns that same handler, so the rules for changes after the start apply here unchanged.
 */
#include "framework/audio/audio_handler_extensions.h"

#include "framework/audio/audio_controller_base.h"

namespace Kelvo {

Audio::AudioStreamContainer* AudioHandlerExtensions::Container(StreamGroup type) {
  // The enumerator's value is used directly as the index, so the order of StreamGroup has to match
  // the order of the audio groups in the settings.
  return Audio::AudioControllerBase::GetGroup(static_cast<int>(type));
}

Audio::AudioHandler& AudioHandlerExtensions::Group(AudioHandler& handler, StreamGroup group) {
  return handler.Group(static_cast<int>(group));
}

Audio::AudioHandler& AudioHandlerExtensions::SetGroup(AudioHandler& handler, StreamGroup group) {
  return Group(handler, group);
}

Audio::AudioHandler& AudioHandlerExtensions::SetVolume(AudioHandler& handler, float volume) {
  return handler.Volume(volume);
}

Audio::AudioHandler& AudioHandlerExtensions::SetLoop(AudioHandler& handler, bool loop) {
  // Also resets the repeat count of a request that is not playing.
  return handler.Loop(loop);
}

Audio::AudioHandler& AudioHandlerExtensions::SetPitch(AudioHandler& handler, float pitch) {
  return handler.Pitch(pitch);
}

Audio::AudioHandler& AudioHandlerExtensions::SetIgnorePause(AudioHandler& handler,
                                                            bool ignore_pause) {
  return handler.IgnorePause(ignore_pause);
}

Audio::AudioHandler& AudioHandlerExtensions::SetIntervals(AudioHandler& handler,
                                                          std::vector<float> intervals) {
  return handler.Intervals(std::move(intervals));
}

Audio::AudioHandler& AudioHandlerExtensions::SetMixerGroup(
    AudioHandler& handler, std::shared_ptr<engine::AudioMixerGroup> mixer_group) {
  return handler.MixerGroup(std::move(mixer_group));
}

}  // namespace Kelvo
