/*
 * Holds one group's streams and the volume and mute state they share, saved under the group's
 * name. The list is both the pool and the set of playing sounds: a search asks the streams
 * themselves, and an idle pooled stream is handed out before a new source is made. Custom streams
 * join the list for their play but are not handed out. A change of state is stored and passed to
 * the bound streams; a stream that starts later reads it from the group.
 */
#include "framework/audio/audio_stream_container.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/io/preferences.h"
#include "framework/audio/audio_controller_base.h"
#include "framework/services/next_frame_call.h"

namespace Kelvo::Audio {
namespace {

std::string VolumeKey(const std::string& name) {
  return "volume" + name;
}

std::string MutedKey(const std::string& name) {
  return "muted" + name;
}

}  // namespace

AudioStreamContainer::AudioStreamContainer(const AudioGroupSettings& group_settings,
                                           std::string name)
    : stream_type_name_(std::move(name)),
      group_settings_(group_settings),
      solo_playing_(group_settings.isSoloGroup) {
  const engine::Preferences& prefs = engine::Preferences::Current();
  // A group with nothing saved under its name starts at volume 1 and unmuted, so renaming a group
  // leaves its saved values behind.
  volume_ = prefs.GetFloat(VolumeKey(stream_type_name_), 1);
  mute_ = prefs.GetInt(MutedKey(stream_type_name_), 0) == 1;
  SourceParent();
}

engine::GameObject& AudioStreamContainer::SourceParent() {
  if (engine::GameObject* parent = src_parent_.get())
    return *parent;
  engine::GameObject* parent =
      engine::GameObject::Create("[" + stream_type_name_ + "] AudioSources");
  // The sources on this parent must outlive scene changes, or pooled streams would lose theirs at
  // each load.
  engine::DontDestroyOnLoad(parent);
  src_parent_ = parent;
  return *parent;
}

void AudioStreamContainer::SetVolume(float volume, bool save_settings) {
  if (save_settings) {
    engine::Preferences::Current().SetFloat(VolumeKey(stream_type_name_), volume);
    NextFrameCall::SavePrefs();
  }
  volume_ = volume;
  // Read only after volume_ is set, because the multiplier includes it.
  const float multiplier = VolumeMultiplierForStreams();
  for (const auto& stream : elements_)
    stream->OnGroupVolume(multiplier);
}

void AudioStreamContainer::Mute(bool param, bool save_settings) {
  mute_ = param;
  if (save_settings) {
    engine::Preferences::Current().SetInt(MutedKey(stream_type_name_), param ? 1 : 0);
    NextFrameCall::SavePrefs();
  }
  for (const auto& stream : elements_)
    stream->OnGroupMute(param);
  OnGroupMuted.Invoke(param);
}

void AudioStreamContainer::StopSounds(float fade_duration) {
  // A custom stream leaves the list when it stops, so walk a copy.
  const std::vector<std::shared_ptr<AudioStream>> streams = elements_;
  for (const auto& stream : streams)
    stream->Stop(fade_duration);
}

int AudioStreamContainer::StopSound(std::string_view snd_name, float fade_duration) {
  if (snd_name.empty())
    return 0;
  AudioControllerBase::LogMessage("StopSound " + std::string(snd_name));
  int stopped = 0;
  const std::vector<std::shared_ptr<AudioStream>> streams = elements_;
  for (const auto& stream : streams) {
    if (stream->IsPlayingClip(snd_name)) {
      stream->Stop(fade_duration);
      ++stopped;
    }
  }
  return stopped;
}

bool AudioStreamContainer::IsSoundPlaying(std::string_view snd_name) const {
  if (snd_name.empty())
    return false;
  return std::any_of(elements_.begin(), elements_.end(),
                     [snd_name](const auto& stream) { return stream->IsPlayingClip(snd_name); });
}

PlayingSound AudioStreamContainer::GetPlaying(std::string_view snd_name) const {
  if (snd_name.empty())
    return PlayingSound::Empty;
  for (const auto& stream : elements_) {
    if (stream->IsPlayingClip(snd_name))
      return PlayingSound(stream);
  }
  return PlayingSound::Empty;
}

std::shared_ptr<AudioStream> AudioStreamContainer::GetEmpty() {
  // An idle pooled stream whose source is gone (its object was destroyed) can never play again;
  // a busy one still completes first.
  std::erase_if(elements_, [](const std::shared_ptr<AudioStream>& stream) {
    return !stream->IsPlaying() && !stream->custom_source() && !stream->GetSource();
  });
  for (const auto& stream : elements_) {
    if (!stream->IsPlaying() && !stream->custom_source())
      return stream;
  }
  AudioControllerBase::LogMessage("Creating new stream on group " + stream_type_name_);
  // Create binds the new stream to this group, so it is in the list already but stays idle until
  // Play; two calls before that return the same stream.
  auto* source = SourceParent().AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  return AudioStream::Create(source, this, false);
}

void AudioStreamContainer::BindStream(std::shared_ptr<AudioStream> stream) {
  // A stream already in the list is not added again, so that a group change reaches it once.
  if (stream && std::find(elements_.begin(), elements_.end(), stream) == elements_.end())
    elements_.push_back(std::move(stream));
}

// Takes a plain pointer because a stopping stream passes itself. Erasing may release the last
// owner, so the caller keeps its own reference while it still runs.
void AudioStreamContainer::UnbindStream(const AudioStream* stream) {
  std::erase_if(elements_, [stream](const std::shared_ptr<AudioStream>& bound) {
    return bound.get() == stream;
  });
}

}  // namespace Kelvo::Audio
