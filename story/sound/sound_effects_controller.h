// The story's voice channel: one line at a time on sound tracks, and for a given clip whether it
// is still the line being played. Characters' talk polls (PlayerController) stand on it.
//
// The busy flag is set by Play_By_Name when it starts a line and cleared when a line of the
// channel ends or by StopAll; Play_By_Name plays nothing while it is set, so a line asked for
// while another waits its turn is dropped, not queued. StopAnd_Play_By_Name_Once stops
// everything and always plays. StopAll lets go of every line at once, so a line asked for right
// after it speaks; the stopped tracks end in their next frame step without touching the flag.
//
// A clip's identity is a nonzero number per clip name, the same for every load of the clip; 0
// stands for no clip.
//
//   int line = SoundEffectsController::Play_By_Name("kd-5");
//   while (SoundEffectsController::IsThisClipEnded(line)) co_yield nullptr;   // still playing
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/objects/component.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "story/sound/sound_track.h"

namespace Bomsel {

class SoundEffectsController : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  // The clip of that name (current language first), or null (logged by the lookup).
  static Clip SelectSingle(std::string_view _name);
  // Starts a line track at `timePosition` seconds into the clip.
  static void StartNextSound(float timePosition, const Clip& clip);
  // Plays the clip when the channel is not busy; the clip's identity either way (0 without one).
  static int Play_By_Name(std::string_view _name);
  static int Play_By_Name_Delayed(std::string_view _name, bool isStrongNameEqual);
  // Stops everything and plays the clip whatever the busy flag says.
  static int StopAnd_Play_By_Name_Once(std::string_view _name);
  static int StopAnd_Play_By_Name_Once(std::string_view _name, bool isStrongNameEqual);
  // Stops everything, then Play_By_Name of one name drawn at random.
  static int StopAnd_Play_By_Name_Random(const std::vector<std::string>& _name,
                                         bool isStrongNameEqual);
  static int Play_By_Name_Random(const std::vector<std::string>& _name, bool isStrongNameEqual);
  // Stops every line of the channel and clears the busy flag.
  static void StopAll();
  // True while the current line lives and plays the clip with that identity.
  static bool IsThisClipEnded(int _hashForCheck);
  // The identity of a clip; 0 for none.
  static int ClipIdentity(const Clip& clip);

  // The line started last; may be gone.
  static inline engine::GameStatic<engine::Handle<SoundTrack>> soundTrackNOW;
  static inline engine::GameStatic<bool> isPlayingAny = false;
  // Started lines that have neither ended nor been let go by StopAll, in start order.
  static inline engine::GameStatic<std::vector<engine::Handle<SoundTrack>>>
      list_PlayQueue_SoundTrack;

 private:
  static void OnLineDestroyed(SoundTrack& track, bool at_end, float offset, const Clip& clip);
  static const std::string& DrawName(const std::vector<std::string>& names);
};

}  // namespace Bomsel
