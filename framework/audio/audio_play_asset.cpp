/*
 * Prepares timeline clips that play audio, given either as a clip or as a resource name. The
 * derived CreatePlayable finds the clip, sets the length and stores the clip in the request; the
 * base version then wraps a clone of that request in a behaviour. A named voice line can be sped
 * up or slowed down so that another language fits the length recorded for the standard one.
 */
#include "framework/audio/audio_play_asset.h"

#include <algorithm>
#include <cmath>

#include "framework/localization/localization_manager.h"
#include "framework/settings/kelvo_settings.h"

namespace Kelvo::Playables {

namespace {

// The slowest and fastest a voice line may play to fit the standard length.
constexpr float kMinStretchPitch = 0.85f;
constexpr float kMaxStretchPitch = 1.15f;
// A shorter standard length is taken as never recorded.
constexpr double kMinStandardDuration = 0.1f;

}  // namespace

engine::Playable AudioPlayAsset::CreatePlayable(engine::PlayableGraph& graph,
                                                engine::GameObject* /*owner*/) {
  // A graph running on unscaled time goes on while the game is paused, so its sound has to ignore
  // the pause too.
  audio.stream.ignore_pause = graph.timeUpdateMode == engine::DirectorUpdateMode::UnscaledGameTime;
  if (audio.stream.audio_clips.empty())
    return {};
  return {std::make_shared<AudioPlayBehaviour>(audio.Clone())};
}

double AudioPlayAsset::duration() const {
  // total_duration is filled by the derived CreatePlayable, so it is read only when a clip has
  // been stored.
  return audio.stream.audio_clips.empty() ? kDefaultDuration : total_duration;
}

engine::ClipCaps AudioPlayAsset::clipCaps() const {
  const engine::ClipCaps caps =
      engine::ClipCaps::ClipIn | engine::ClipCaps::SpeedMultiplier | engine::ClipCaps::Blending;
  return audio.stream.Loop() ? caps | engine::ClipCaps::Looping : caps;
}

double AudioPlayAsset::CalculateDuration(const engine::AudioClip& clip) {
  // The cast keeps the fraction: 66150 samples at 44100 Hz are 1.5 seconds.
  return static_cast<double>(clip.samples()) / clip.frequency();
}

// A 3 second clip that has to last 2.5 seconds needs pitch 1.2. The required length must not be
// zero.
double AudioPlayAsset::CalculatePitch(const engine::AudioClip& clip, double required_duration) {
  return CalculateDuration(clip) / required_duration;
}

void AudioPlayAsset::SetClip(const Clip& clip) {
  // The playable may be created repeatedly; without clearing, clips would pile up and play as a
  // queue.
  audio.stream.audio_clips.clear();
  if (clip)
    audio.stream.audio_clips.push_back(clip);
}

engine::Playable AudioPlayClip::CreatePlayable(engine::PlayableGraph& graph,
                                               engine::GameObject* owner) {
  if (clip)
    total_duration = CalculateDuration(*clip);
  SetClip(clip);
  return AudioPlayAsset::CreatePlayable(graph, owner);
}

std::string AudioPlayClip::ToString() const {
  return clip ? "Clip: " + clip->name() : "Audio Clip";
}

AudioPlayAsset::Clip AudioPlayName::GetClip(const std::string& clipName) {
  return LocalizationManager::GetSound(clipName);
}

engine::Playable AudioPlayName::CreatePlayable(engine::PlayableGraph& graph,
                                               engine::GameObject* owner) {
  // The name is looked up at each creation, so a changed language takes effect with the next
  // playable.
  const Clip clip = clipName.empty() ? nullptr : GetClip(clipName);
  if (clip)
    SetStretching(*clip);
  SetClip(clip);
  return AudioPlayAsset::CreatePlayable(graph, owner);
}

void AudioPlayName::SetStretching(const engine::AudioClip& clip) {
  const double clip_duration = CalculateDuration(clip);
  if (!allow_stretching) {
    total_duration = clip_duration;
    return;
  }
  const bool standard_language =
      LocalizationManager::GetLanguage() == KelvoSettings::settings().audio_standard_lang;
  // With a standard length of 2 seconds, a 2.2 second clip gets pitch 1.1 and lasts 2 seconds. A 3
  // second clip would need 1.5, is held at 1.15 and lasts about 2.61 seconds.
  if (!standard_language && standard_duration >= kMinStandardDuration) {
    // The request's pitch is single precision; the length follows the pitch it will play at.
    audio.stream.pitch = std::clamp(static_cast<float>(CalculatePitch(clip, standard_duration)),
                                    kMinStretchPitch, kMaxStretchPitch);
    total_duration = clip_duration / audio.stream.pitch;
    return;
  }
  total_duration = clip_duration;
  standard_duration = clip_duration / std::abs(audio.stream.pitch);
}

std::string AudioPlayName::ToString() const {
  return clipName.empty() ? "Audio In Resources" : "Res: " + clipName;
}

}  // namespace Kelvo::Playables
