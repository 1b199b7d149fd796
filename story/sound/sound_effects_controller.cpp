/*
 * Keeps a single voice channel out of static state: the list of started lines, the latest line and
 * a busy flag. Play requests look up a clip, start a track through StartNextSound and return the
 * clip's identity, which callers later pass to IsThisClipEnded. A line leaves the list either when
 * its track ends, through OnLineDestroyed, or when StopAll empties it, and only a line still
 * listed may clear the flag on ending.
 */
#include "story/sound/sound_effects_controller.h"

#include <algorithm>
#include <unordered_map>

#include "engine/math/random.h"
#include "framework/audio/audio_controller_base.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {

SoundEffectsController::Clip SoundEffectsController::SelectSingle(std::string_view _name) {
  return Kelvo::Audio::AudioControllerBase::GetSound(_name);
}

// Numbers names in order of first use: the first gets 1, the second 2, and a known name keeps its
// number. The map lasts for the whole run, so numbers are never reused, but they depend on call
// order and shouldn't be stored between runs.
int SoundEffectsController::ClipIdentity(const Clip& clip) {
  static std::unordered_map<std::string, int> identities;
  if (!clip)
    return 0;
  const auto [entry, added] =
      identities.try_emplace(clip->name(), static_cast<int>(identities.size()) + 1);
  return entry->second;
}

void SoundEffectsController::StartNextSound(float timePosition, const Clip& clip) {
  // With effects off the line still runs, at volume 0, so code that waits for its end keeps its
  // timing.
  SoundTrack* track = SoundTrack::PlaySound(clip, StaticParams::isSound() ? 1 : 0, 1, 0, 0);
  if (!track)
    return;
  list_PlayQueue_SoundTrack.emplace_back(track);
  soundTrackNOW = track;
  track->destroy_action += SoundTrack::DestroySound::Call(&SoundEffectsController::OnLineDestroyed);
  if (timePosition > 0)
    track->setTimePosition(timePosition);
}

void SoundEffectsController::OnLineDestroyed(SoundTrack& track, bool, float, const Clip&) {
  // A line that StopAll let go no longer holds the channel: the flag may belong to a newer line.
  const engine::Handle<SoundTrack> ended(&track);
  // The erase count tells whether the line was still listed: 1 frees the channel, 0 means StopAll
  // already let it go.
  if (std::erase(list_PlayQueue_SoundTrack, ended) > 0)
    isPlayingAny = false;
}

int SoundEffectsController::Play_By_Name(std::string_view _name) {
  const Clip clip = SelectSingle(_name);
  if (!clip)
    return 0;
  if (!isPlayingAny) {
    StartNextSound(0, clip);
    isPlayingAny = true;
  }
  // Also returned when the line was dropped. A poll on it then gives false at once, unless the
  // current line plays the same clip.
  return ClipIdentity(clip);
}

// The bool is ignored, here and in the other overloads that take one.
int SoundEffectsController::Play_By_Name_Delayed(std::string_view _name, bool) {
  return Play_By_Name(_name);
}

int SoundEffectsController::StopAnd_Play_By_Name_Once(std::string_view _name) {
  // Stopping comes before the lookup, so the channel falls silent even when the name has no clip
  // and 0 is returned.
  StopAll();
  const Clip clip = SelectSingle(_name);
  if (!clip)
    return 0;
  StartNextSound(0, clip);
  return ClipIdentity(clip);
}

int SoundEffectsController::StopAnd_Play_By_Name_Once(std::string_view _name, bool) {
  return StopAnd_Play_By_Name_Once(_name);
}

const std::string& SoundEffectsController::DrawName(const std::vector<std::string>& names) {
  // A static empty string, so the returned reference stays valid after the call.
  static const std::string none;
  if (names.empty())
    return none;
  // Relies on Range leaving out its upper bound: four names must give 0 to 3, since 4 would be
  // past the end.
  return names[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
}

int SoundEffectsController::StopAnd_Play_By_Name_Random(const std::vector<std::string>& _name,
                                                        bool) {
  // Clears the busy flag first; otherwise Play_By_Name would drop the new line while an old one
  // was running.
  StopAll();
  return Play_By_Name(DrawName(_name));
}

int SoundEffectsController::Play_By_Name_Random(const std::vector<std::string>& _name, bool) {
  return Play_By_Name(DrawName(_name));
}

// Stops only the sources and leaves the tracks to end by themselves. Clearing the list is what
// keeps their late OnLineDestroyed calls from freeing a channel that a newer line has taken.
void SoundEffectsController::StopAll() {
  for (const engine::Handle<SoundTrack>& line : list_PlayQueue_SoundTrack) {
    if (SoundTrack* track = line.get(); track && track->AudioSrc())
      track->AudioSrc()->Stop();
  }
  list_PlayQueue_SoundTrack.clear();
  isPlayingAny = false;
}

bool SoundEffectsController::IsThisClipEnded(int _hashForCheck) {
  const SoundTrack* track = soundTrackNOW.get();
  // False covers a line that is gone, one marked destroyed and, below, one playing another clip,
  // so a loop that waits while this is true ends in each case. Identity 0 matches no track that
  // has a clip, so waiting on a missing clip ends at once.
  if (!track || track->isDestroyed())
    return false;
  return ClipIdentity(track->clip()) == _hashForCheck;
}

}  // namespace Bomsel
