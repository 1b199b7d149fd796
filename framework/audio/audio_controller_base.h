// Grouped audio: the audio groups of the settings, play requests made from clips or clip names,
// the quiet during a scene switch and the pause with the game.
//
// Everything starts at the first use: the groups are built (one per entry of the settings'
// audio_groups, named "FX", "VOICE", "MUSIC", then "Id <n>"), the audio follows the pause
// service's pause event, and the scene loader's events drive the switch gate: once a switch has
// darkened the screen every sound that is not music stops and new plays are refused until the
// new scene is more than half loaded or the switch is over.
//
//   AudioControllerBase::Play(std::vector<std::string>{"kd-101", "||0.5", "kd-102"})
//       .Group(1)
//       .Start();
//   AudioControllerBase::MuteAllStreams(true, /*save_settings=*/true);
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/objects/game_static.h"
#include "framework/audio/audio_handler.h"
#include "framework/audio/audio_stream_container.h"

namespace Kelvo::Audio {

class AudioControllerBase {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  AudioControllerBase() = delete;

  // A request for `clip`; an empty list is logged and gives a request without clips.
  static AudioHandler Play(const std::vector<Clip>& clip);
  // A request for clips by name. An entry "||<seconds>" is a pause before the next clip; a
  // trailing one is waited after the last clip. A list of one entry is always one name.
  static AudioHandler Play(const std::vector<std::string>& sound);
  // Play of one name drawn from the list.
  static AudioHandler PlayRandom(const std::vector<std::string>& sound);
  // The clip of that name in the current language, else the language-free one.
  static Clip GetSound(std::string_view snd_name);
  // The group at `index`, or null (logged).
  static AudioStreamContainer* GetGroup(int index);

  // Sets the volume of every group that is not music-like.
  static void SetSoundsVolume(float volume, bool save_settings = false);
  // Sets the volume of every music-like group.
  static void SetMusicVolume(float volume, bool save_settings = false);
  static void MuteAllStreams(bool param, bool save_settings = false);
  // Holds (true) or releases the audio listener: sources that do not ignore its pause stand still.
  static void Pause(bool param);
  // Whether new sounds may start now.
  static bool IsValidPlay();
  // Stops at once every sound of every group that is not music-like.
  static void ReleaseLeaveMusic();
  // "AudioController: " + `msg`; errors always, other messages only with audio_controller_debug.
  static void LogMessage(std::string_view msg, bool error = false);

 protected:
  // The groups, built at the first call.
  static const std::vector<std::unique_ptr<AudioStreamContainer>>& groups();

 private:
  static void Initialize();
  static void OnSceneTransitionStart();
  static void OnSceneLoadProgressChange(float percent);
  // The request for the clips of `sound` and its pauses.
  static AudioHandler PlayQueue(const std::vector<std::string>& sound);

  static inline engine::GameStatic<std::vector<std::unique_ptr<AudioStreamContainer>>> groups_;
  static inline engine::GameStatic<bool> initialized_ = false;
  static inline engine::GameStatic<bool> valid_play_ = true;
};

}  // namespace Kelvo::Audio
