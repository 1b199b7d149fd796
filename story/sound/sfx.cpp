/*
 * Starts effects as sound tracks and follows their end through each track's destroy_action.
 * One-shots are only announced, while loops are also entered in list_loops, which PlayLoop checks
 * for duplicates and the stop methods search. The list is static, so all SFX components share it,
 * and it is changed both by the stop methods and by the destroy handler.
 */
#include "story/sound/sfx.h"

#include <algorithm>

#include "framework/audio/audio_controller.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {
namespace {

constexpr float kLoopTime = 2147483648.0f;  // 2^31 s on a looping source: in effect endless

}  // namespace

void SFX::Play(std::string_view _clipName, float _volume) {
  // The lookup comes before the effects check, so it happens even when effects are off.
  const SoundTrack::Clip clip = Kelvo::AudioController::GetSound(_clipName);
  if (!StaticParams::isSound() || !clip)
    return;
  SoundTrack* track = SoundTrack::PlaySound(clip, _volume, 1, 0, 0);
  // The end handler is attached before the start is announced, so a subscriber that ends the track
  // at once still gets OnSFXFinished.
  track->destroy_action += SoundTrack::DestroySound::Call(&SFX::OnTrackDestroyed);
  OnSFXStarted.Invoke(*track);
}

void SFX::PlayLoop(std::string_view _clipName, float _volume) {
  const SoundTrack::Clip clip = Kelvo::AudioController::GetSound(_clipName);
  const bool listed = std::any_of(list_loops.begin(), list_loops.end(),
                                  [&](const TalkParams& e) { return e.targetName == _clipName; });
  if (listed || !StaticParams::isSound() || !clip)
    return;
  SoundTrack* track = SoundTrack::PlaySound(clip, _volume, 1, kLoopTime, 0);
  // Listed before OnSFXStarted is raised, so a subscriber that calls StopLoop or PlayLoop with
  // this name already finds the entry.
  list_loops.push_back({std::string(_clipName), track});
  track->destroy_action += SoundTrack::DestroySound::Call(&SFX::OnTrackDestroyed);
  track->destroy_action += SoundTrack::DestroySound::Call(&SFX::OnLoopDestroyed);
  OnSFXStarted.Invoke(*track);
}

void SFX::StopLoop(std::string_view _clipName) {
  // Walks a copy, because the track's destroy handler erases from list_loops and could otherwise
  // invalidate the iteration.
  const std::vector<TalkParams> loops = list_loops;
  for (const TalkParams& entry : loops) {
    if (entry.targetName != _clipName)
      continue;
    StopEntry(entry);
    // Removes the entry even if the destroy handler hasn't run yet, which frees the name for a new
    // PlayLoop right away. If the handler came first, this finds nothing. Names are unique in the
    // list, so the search can end here.
    std::erase_if(list_loops, [&](const TalkParams& e) { return e.track == entry.track; });
    return;
  }
}

void SFX::OnDisable() {
  const std::vector<TalkParams> loops = list_loops;
  for (const TalkParams& entry : loops)
    StopEntry(entry);
  // Drops what the handlers have not removed, including entries whose track was already gone and
  // that StopEntry skipped.
  list_loops.clear();
}

void SFX::StopEntry(const TalkParams& entry) {
  SoundTrack* track = entry.track.get();
  // Two checks are needed: the handle can be empty, or the track can still exist while already
  // marked destroyed, and neither should be destroyed again.
  if (!track || track->isDestroyed())
    return;
  if (engine::AudioSource* source = track->AudioSrc())
    source->Stop();
  track->DestroyTrack();
}

void SFX::OnTrackDestroyed(SoundTrack& track, bool, float, const SoundTrack::Clip&) {
  OnSFXFinished.Invoke(track);
}

void SFX::OnLoopDestroyed(SoundTrack& track, bool, float, const SoundTrack::Clip&) {
  // Entries are matched by track, not by name, so a newer loop that reuses the name keeps its
  // entry when the old track ends.
  const engine::Handle<SoundTrack> ended(&track);
  std::erase_if(list_loops, [&](const TalkParams& e) { return e.track == ended; });
}

}  // namespace Bomsel
