/*
 * Offers two kinds of static call over the audio groups. Volume, mute, stop and query calls find
 * the group's container through GetGroup and do nothing, or answer zero or false, when there is
 * none. The PlaySound overloads turn their arguments into a Play request, set its options and
 * finish with Start. Those taking an audio source return the result of Start as a float, while the
 * shorter ones hand back the PlayingSound itself.
 */
#include "framework/audio/audio_controller.h"

namespace Kelvo {
namespace {

using Audio::AudioHandler;

// The enum's number serves both as the index into the group list and as the group number given to
// Play.
int Position(StreamGroup group) {
  return static_cast<int>(group);
}

// The pause `interval` before each of `count` clips; none for no interval.
std::vector<float> EveryClip(size_t count, float interval) {
  // Three clips at 0.5 give {0.5, 0.5, 0.5}; a zero or negative interval gives an empty list, as
  // does a count of zero.
  return interval > 0 ? std::vector<float>(count, interval) : std::vector<float>();
}

}  // namespace

Audio::AudioStreamContainer* AudioController::GetGroup(StreamGroup group) {
  const auto& all = groups();
  const int index = Position(group);
  // The range is checked before indexing, so a value with no group gives null instead of reading
  // past the list. With four groups, index 3 is found, while 4 and -1 give null. The caller gets a
  // borrowed pointer; the list keeps ownership.
  return index >= 0 && static_cast<size_t>(index) < all.size()
             ? all[static_cast<size_t>(index)].get()
             : nullptr;
}

void AudioController::SetStreamsVolume(float volume, StreamGroup group) {
  if (auto* container = GetGroup(group))
    container->set_Volume(volume);
}

// Same action with the arguments swapped. The enum and the float keep the two overloads apart, so
// both call orders reach the same code.
void AudioController::SetStreamsVolume(StreamGroup group, float volume) {
  SetStreamsVolume(volume, group);
}

// The bool picks between the two volume setters, so this overload takes no group.
void AudioController::SetStreamsVolume(float volume, bool is_music) {
  if (is_music) {
    SetMusicVolume(volume, false);
  } else {
    SetSoundsVolume(volume, false);
  }
}

// The meaning is inverted on the way: EnableMusic(true) passes false as the mute value. The final
// true asks for the choice to be saved.
void AudioController::EnableMusic(bool param) {
  MuteStreams(StreamGroup::MUSIC, !param, true);
}

// Zero stands for a missing group as well as for a silent one, so it does not prove the group
// exists.
float AudioController::GetStreamVolume(StreamGroup group) {
  const auto* container = GetGroup(group);
  return container ? container->Volume() : 0;
}

float AudioController::GetGroupVolume(StreamGroup group) {
  return GetStreamVolume(group);
}

bool AudioController::GetGroupSoloMode(StreamGroup group) {
  const auto* container = GetGroup(group);
  return container && container->Solo();
}

void AudioController::MuteStreams(StreamGroup group, bool param, bool save_settings) {
  if (auto* container = GetGroup(group))
    container->Mute(param, save_settings);
}

// A zero result can also mean that the group does not exist.
int AudioController::StopSound(std::string_view snd_name, StreamGroup group) {
  auto* container = GetGroup(group);
  return container ? container->StopSound(snd_name, 0) : 0;
}

// Stops the group's sounds but leaves its container in the list, so the group can be used again.
void AudioController::Release(StreamGroup group) {
  if (auto* container = GetGroup(group))
    container->StopSounds(0);
}

bool AudioController::IsSoundPlaying(std::string_view snd_name, StreamGroup group) {
  const auto* container = GetGroup(group);
  return container && container->IsSoundPlaying(snd_name);
}

// Play takes a list, so a single clip travels as a list of one. Start comes last because the
// options before it belong to the request being started.
float AudioController::PlaySound(const Clip& clip, engine::AudioSource* custom_src,
                                 StreamGroup group, float volume_override, bool loop, float pitch,
                                 const Action& on_complete) {
  return static_cast<float>(Play(std::vector<Clip>{clip})
                                .Group(Position(group))
                                .Volume(volume_override)
                                .Loop(loop)
                                .Pitch(pitch)
                                .OnComplete(on_complete)
                                .Start(custom_src));
}

// The name is copied into an owned string, so the request does not depend on the text behind the
// caller's view.
float AudioController::PlaySound(std::string_view snd_name, engine::AudioSource* custom_src,
                                 StreamGroup group, float volume_override, bool loop, float pitch,
                                 const Action& on_complete) {
  return static_cast<float>(Play(std::vector<std::string>{std::string(snd_name)})
                                .Group(Position(group))
                                .Volume(volume_override)
                                .Loop(loop)
                                .Pitch(pitch)
                                .OnComplete(on_complete)
                                .Start(custom_src));
}

// The intervals arrive by value and are moved on, so a caller may pass a temporary list without a
// further copy. They are passed as given, with no check here against the number of clips.
float AudioController::PlaySound(const std::vector<Clip>& clips, engine::AudioSource* custom_src,
                                 StreamGroup group, std::vector<float> intervals,
                                 float volume_override, bool loop, float pitch,
                                 const Action& on_complete) {
  return static_cast<float>(Play(clips)
                                .Group(Position(group))
                                .Volume(volume_override)
                                .Loop(loop)
                                .Intervals(std::move(intervals))
                                .Pitch(pitch)
                                .OnComplete(on_complete)
                                .Start(custom_src));
}

// One interval is spread over the whole list: three names at 0.2 become three pauses of 0.2. The
// size is read from snd_name, so the pauses match the names in number.
float AudioController::PlaySound(const std::vector<std::string>& snd_name,
                                 engine::AudioSource* custom_src, StreamGroup group, float interval,
                                 float volume_override, bool loop, float pitch,
                                 const Action& on_complete) {
  return static_cast<float>(Play(snd_name)
                                .Group(Position(group))
                                .Volume(volume_override)
                                .Loop(loop)
                                .Pitch(pitch)
                                .OnComplete(on_complete)
                                .AddIntervals(EveryClip(snd_name.size(), interval))
                                .Start(custom_src));
}

// The shorter overloads set no pitch, completion callback or source, leaving those at the
// request's own defaults. They return the PlayingSound, so the caller can keep hold of what was
// started.
AudioController::PlayingSound AudioController::PlaySound(const Clip& clip, StreamGroup group,
                                                         float volume_override, bool loop) {
  return Play(std::vector<Clip>{clip})
      .Group(Position(group))
      .Volume(volume_override)
      .Loop(loop)
      .Start();
}

AudioController::PlayingSound AudioController::PlaySound(std::string_view snd_name,
                                                         StreamGroup group, float volume_override,
                                                         bool loop) {
  return Play(std::vector<std::string>{std::string(snd_name)})
      .Group(Position(group))
      .Volume(volume_override)
      .Loop(loop)
      .Start();
}

AudioController::PlayingSound AudioController::PlaySound(const std::vector<Clip>& clips,
                                                         StreamGroup group,
                                                         std::vector<float> intervals,
                                                         float volume_override, bool loop) {
  return Play(clips)
      .Group(Position(group))
      .Volume(volume_override)
      .Loop(loop)
      .Intervals(std::move(intervals))
      .Start();
}

// With an interval of zero, AddIntervals still runs but receives an empty list.
AudioController::PlayingSound AudioController::PlaySound(const std::vector<std::string>& snd_name,
                                                         StreamGroup group, float interval,
                                                         float volume_override, bool loop) {
  return Play(snd_name)
      .Group(Position(group))
      .Volume(volume_override)
      .Loop(loop)
      .AddIntervals(EveryClip(snd_name.size(), interval))
      .Start();
}

}  // namespace Kelvo
