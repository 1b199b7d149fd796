/*
 * Builds the audio groups once, turns clips or clip names into play requests, and decides when new
 * sounds may start. Calls that need the groups or the gate go through Initialize first, directly
 * or by way of groups(), so no separate setup call is needed. Names are resolved by GetSound into
 * an AudioHandler, which asks back here for the gate and its group when it is started. The scene
 * loader's events close and reopen valid_play_, and IsValidPlay reopens it too once no level is
 * loading.
 */
#include "framework/audio/audio_controller_base.h"

#include <stdexcept>

#include "engine/audio/audio_listener.h"
#include "engine/log.h"
#include "engine/math/number_parse.h"
#include "engine/math/random.h"
#include "framework/localization/localization_manager.h"
#include "framework/scene_management/scene_loader_base.h"
#include "framework/services/pause_manager.h"
#include "framework/services/utils.h"
#include "framework/settings/kelvo_settings.h"

namespace Kelvo::Audio {

namespace {

constexpr std::string_view kPausePrefix = "||";

std::string JoinNames(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) {
    if (!joined.empty())
      joined += ", ";
    joined += name;
  }
  return joined;
}

}  // namespace

void AudioControllerBase::Initialize() {
  // A second run would append the groups again and subscribe the handlers twice, since both only
  // add to what is there.
  if (initialized_)
    return;
  // Must be set before the work below: Pause calls Initialize itself and would otherwise recurse
  // without end.
  initialized_ = true;
  valid_play_ = true;
  PauseManager::OnPause() += engine::Callback<void(bool)>(&AudioControllerBase::Pause);
  Pause(false);
  const std::vector<AudioGroupSettings>& settings = KelvoSettings::settings().audio_groups;
  for (size_t i = 0; i < settings.size(); ++i) {
    groups_.push_back(std::make_unique<AudioStreamContainer>(
        settings[i], AudioGroupSettings::GetDefaultNameGroup(static_cast<int>(i))));
  }
  using SceneManagement::SceneLoaderBase;
  SceneLoaderBase::OnScreenObscured +=
      engine::Callback<void()>(&AudioControllerBase::OnSceneTransitionStart);
  SceneLoaderBase::OnLoadProgressChange +=
      engine::Callback<void(float)>(&AudioControllerBase::OnSceneLoadProgressChange);
}

const std::vector<std::unique_ptr<AudioStreamContainer>>& AudioControllerBase::groups() {
  Initialize();
  return groups_;
}

void AudioControllerBase::OnSceneTransitionStart() {
  // The dark screen must be silent before the old scene unloads; music plays on through it.
  ReleaseLeaveMusic();
  // From here AudioHandler::Start gives Empty handles, until the load progress or IsValidPlay
  // opens the gate again.
  valid_play_ = false;
}

void AudioControllerBase::OnSceneLoadProgressChange(float percent) {
  // Progress of exactly 0.5 still keeps the gate closed; 0.51 opens it.
  valid_play_ = percent > 0.5f;
}

bool AudioControllerBase::IsValidPlay() {
  Initialize();
  // Keeps the gate from staying shut when a switch ends without a progress event above one half.
  if (!valid_play_ && !SceneManagement::SceneLoaderBase::IsLoadingLevel())
    valid_play_ = true;
  return valid_play_;
}

AudioHandler AudioControllerBase::Play(const std::vector<Clip>& clip) {
  Initialize();
  // The empty list is only logged; the request is still returned, so the caller can go on chaining
  // options.
  if (clip.empty())
    LogMessage("ArgumentNull - AudioClips can not be empty!", true);
  return AudioHandler(clip);
}

AudioHandler AudioControllerBase::Play(const std::vector<std::string>& sound) {
  Initialize();
  if (sound.empty()) {
    LogMessage("ArgumentNull - Audio clip names can not be empty!", true);
    return AudioHandler();
  }
  if (sound.size() == 1) {
    Clip clip = GetSound(sound.front());
    // An unknown name gives a request without clips, whose completion actions still run once it is
    // started.
    return clip ? AudioHandler({std::move(clip)}) : AudioHandler();
  }
  return PlayQueue(sound);
}

// Walks the entries in order, collecting pauses until a clip is found to wait behind them. For
// example {"a", "||0.5", "||1", "b", "||2"} gives the clips a and b with the pauses 0, 1.5 and 2.
AudioHandler AudioControllerBase::PlayQueue(const std::vector<std::string>& sound) {
  std::vector<Clip> clips;
  std::vector<float> pauses;
  float pause = 0;
  for (const std::string& entry : sound) {
    if (std::string_view(entry).starts_with(kPausePrefix)) {
      // Neighbouring pause entries add up; text that is not a number counts as 0 seconds.
      pause += engine::ParseFloat(std::string_view(entry).substr(kPausePrefix.size())).value_or(0);
      continue;
    }
    Clip clip = GetSound(entry);
    if (!clip)
      continue;  // its pause carries over to the next clip
    clips.push_back(std::move(clip));
    // One pause is stored per clip found, even a zero one, so that positions in both lists match.
    pauses.push_back(pause);
    pause = 0;
  }
  if (clips.empty()) {
    LogMessage("No sound was found for a queue! Sound Names: " + JoinNames(sound), true);
    return AudioHandler();
  }
  // This makes the pause list one longer than the clip list, which marks the extra entry as the
  // trailing pause.
  if (pause > 0)
    pauses.push_back(pause);
  AudioHandler handler(std::move(clips));
  handler.Intervals(std::move(pauses));
  return handler;
}

AudioHandler AudioControllerBase::PlayRandom(const std::vector<std::string>& sound) {
  // Play logs the empty list; returning here also keeps the draw below from indexing into nothing.
  if (sound.empty())
    return Play(sound);
  const auto drawn = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sound.size())));
  return Play(std::vector<std::string>{sound[drawn]});
}

AudioControllerBase::Clip AudioControllerBase::GetSound(std::string_view snd_name) {
  return LocalizationManager::GetSound(snd_name);
}

AudioStreamContainer* AudioControllerBase::GetGroup(int index) {
  const auto& all = groups();
  // The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
  // With three groups the valid indexes are 0 to 2.
  if (index < 0 || static_cast<size_t>(index) >= all.size()) {
    Utils::LogException(std::out_of_range("there is no audio group " + std::to_string(index) +
                                          " among " + std::to_string(all.size())),
                        "Audio Groups are not initialized!");
    return nullptr;
  }
  return all[static_cast<size_t>(index)].get();
}

void AudioControllerBase::SetSoundsVolume(float volume, bool save_settings) {
  for (const auto& group : groups()) {
    if (!group->IsMusicLike())
      group->SetVolume(volume, save_settings);
  }
}

void AudioControllerBase::SetMusicVolume(float volume, bool save_settings) {
  for (const auto& group : groups()) {
    if (group->IsMusicLike())
      group->SetVolume(volume, save_settings);
  }
}

void AudioControllerBase::MuteAllStreams(bool param, bool save_settings) {
  for (const auto& group : groups())
    group->Mute(param, save_settings);
}

void AudioControllerBase::Pause(bool param) {
  // The pause flag belongs to the listener, not to a group, so this one call holds the sounds of
  // all groups.
  Initialize();
  engine::AudioListener::setPause(param);
}

void AudioControllerBase::ReleaseLeaveMusic() {
  for (const auto& group : groups()) {
    if (!group->IsMusicLike())
      group->StopSounds(0);
  }
}

void AudioControllerBase::LogMessage(std::string_view msg, bool error) {
  if (error) {
    engine::Log::Error("AudioController: " + std::string(msg));
  } else if (KelvoSettings::settings().audio_controller_debug) {
    engine::Log::Info("AudioController: " + std::string(msg));
  }
}

}  // namespace Kelvo::Audio
