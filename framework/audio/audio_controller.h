// The game's audio facade: the grouped audio of AudioControllerBase with groups named by
// StreamGroup, and one-call forms of the common play requests.
//
// The PlaySound forms that take a source of the caller's own play on it and answer the started
// sound's time left in seconds; the others play on the group's pooled sources and answer the
// sound's handle.
//
//   PlayingSound music = AudioController::PlaySound(clip, StreamGroup::MUSIC, 1, /*loop=*/true);
//   float left = AudioController::PlaySound("kd-101", source, StreamGroup::VOICE);
//   AudioController::EnableMusic(false);  // "mutedMUSIC" = 1, saved
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/callback.h"
#include "framework/audio/audio_controller_base.h"
#include "framework/audio/audio_stream_container.h"
#include "framework/audio/playing_sound.h"
#include "framework/audio/stream_group.h"

namespace Kelvo {

class AudioController : public Audio::AudioControllerBase {
 public:
  using Action = engine::Callback<void()>;
  using PlayingSound = Audio::PlayingSound;

  // The group at position `group`, or null; nothing is logged.
  static Audio::AudioStreamContainer* GetGroup(StreamGroup group);
  // The group's volume, not saved.
  static void SetStreamsVolume(float volume, StreamGroup group);
  static void SetStreamsVolume(StreamGroup group, float volume);
  // The music-like groups' volume when `is_music`, else the other groups'; not saved.
  static void SetStreamsVolume(float volume, bool is_music);
  // Unmutes (true) or mutes the MUSIC group, saved.
  static void EnableMusic(bool param);
  static float GetStreamVolume(StreamGroup group);
  static float GetGroupVolume(StreamGroup group);
  static bool GetGroupSoloMode(StreamGroup group);
  static void MuteStreams(StreamGroup group, bool param, bool save_settings = false);
  static int StopSound(std::string_view snd_name, StreamGroup group);
  static void Release(StreamGroup group);
  static bool IsSoundPlaying(std::string_view snd_name, StreamGroup group);

  static float PlaySound(const Clip& clip, engine::AudioSource* custom_src, StreamGroup group,
                         float volume_override = 1, bool loop = false, float pitch = 1,
                         const Action& on_complete = {});
  static float PlaySound(std::string_view snd_name, engine::AudioSource* custom_src,
                         StreamGroup group = StreamGroup::FX, float volume_override = 1,
                         bool loop = false, float pitch = 1, const Action& on_complete = {});
  static float PlaySound(const std::vector<Clip>& clips, engine::AudioSource* custom_src,
                         StreamGroup group = StreamGroup::FX, std::vector<float> intervals = {},
                         float volume_override = 1, bool loop = false, float pitch = 1,
                         const Action& on_complete = {});
  // `interval` > 0 adds that pause before every clip.
  static float PlaySound(const std::vector<std::string>& snd_name, engine::AudioSource* custom_src,
                         StreamGroup group = StreamGroup::FX, float interval = 0,
                         float volume_override = 1, bool loop = false, float pitch = 1,
                         const Action& on_complete = {});

  static PlayingSound PlaySound(const Clip& clip, StreamGroup group = StreamGroup::FX,
                                float volume_override = 1, bool loop = false);
  static PlayingSound PlaySound(std::string_view snd_name, StreamGroup group = StreamGroup::FX,
                                float volume_override = 1, bool loop = false);
  static PlayingSound PlaySound(const std::vector<Clip>& clips, StreamGroup group = StreamGroup::FX,
                                std::vector<float> intervals = {}, float volume_override = 1,
                                bool loop = false);
  static PlayingSound PlaySound(const std::vector<std::string>& snd_name,
                                StreamGroup group = StreamGroup::FX, float interval = 0,
                                float volume_override = 1, bool loop = false);
};

}  // namespace Kelvo
