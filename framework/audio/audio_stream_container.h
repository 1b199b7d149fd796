// One audio group: its saved volume and mute switch, and the pool of streams its sounds play on.
//
// The volume is read from "volume" + name (1 when absent), the mute switch from "muted" + name
// (1 means muted); both are written back only when a caller asks to save, each write followed by
// one queued save of the preferences store. The group's sources sit on a persistent object
// "[<name>] AudioSources"; the pool only grows, to as many streams as were ever busy at once.
//
//   AudioStreamContainer* music = AudioControllerBase::GetGroup(2);
//   music->Mute(true, /*save_settings=*/true);  // "mutedMUSIC" = 1
//   music->StopSound("music1", 0.5f);
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/game_object.h"
#include "engine/objects/object.h"
#include "framework/audio/audio_stream.h"
#include "framework/audio/playing_sound.h"
#include "framework/services/safe_event.h"
#include "framework/settings/audio_group_settings.h"

namespace Kelvo::Audio {

class AudioStreamContainer {
 public:
  AudioStreamContainer(const AudioGroupSettings& group_settings, std::string name);

  const std::string& stream_type_name() const { return stream_type_name_; }
  const AudioGroupSettings& group_settings() const { return group_settings_; }
  bool IsMusicLike() const { return group_settings_.isMusicLike; }
  bool IsMuted() const { return mute_; }
  // A new sound stops the group's others.
  bool Solo() const { return solo_playing_; }

  float Volume() const { return volume_; }
  void set_Volume(float value) { SetVolume(value, false); }
  void SetVolume(float volume, bool save_settings = false);
  // What the group's streams multiply their own volume by.
  float VolumeMultiplierForStreams() const { return volume_ * group_settings_.volume_multiplier; }
  // Mutes or unmutes every source of the group; they play on silently.
  void Mute(bool param, bool save_settings = false);

  void StopSounds(float fade_duration = 0);
  // Stops every sound of that clip name (letter case ignored); how many stopped.
  int StopSound(std::string_view snd_name, float fade_duration = 0);
  bool IsSoundPlaying(std::string_view snd_name) const;
  // A handle on the first sound of that name, or Empty.
  PlayingSound GetPlaying(std::string_view snd_name) const;
  // A free pooled stream; a new source and stream when every one is busy.
  std::shared_ptr<AudioStream> GetEmpty();

  void BindStream(std::shared_ptr<AudioStream> stream);
  void UnbindStream(const AudioStream* stream);
  const std::vector<std::shared_ptr<AudioStream>>& elements() const { return elements_; }
  engine::GameObject* src_parent() const { return src_parent_.get(); }

  // Raised on every mute change with the new state.
  SafeEvent<void(bool)> OnGroupMuted;

 private:
  // The persistent object that carries the group's sources, made anew when it is gone.
  engine::GameObject& SourceParent();

  std::string stream_type_name_;
  AudioGroupSettings group_settings_;
  float volume_ = 1;
  bool mute_ = false;
  bool solo_playing_ = false;
  engine::Handle<engine::GameObject> src_parent_;
  std::vector<std::shared_ptr<AudioStream>> elements_;
};

}  // namespace Kelvo::Audio
