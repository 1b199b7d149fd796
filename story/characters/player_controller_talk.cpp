// The talk polls of a character over the voice channel.
#include "story/characters/player_controller.h"
#include "story/sound/sound_effects_controller.h"

namespace Bomsel {

using Channel = SoundEffectsController;

// Keeps the talking animation on while the channel answers true for soundHash, then turns it off
// and clears the hash. A cleared hash makes the next poll ask for its line anew, so a caller has
// to stop polling at the first false.
bool PlayerController::FollowLine() {
  if (Channel::IsThisClipEnded(soundHash)) {
    SetAnimatorBool("IdleTalking", true);
    return true;
  }
  SetAnimatorBool("IdleTalking", false);
  soundHash = 0;
  return false;
}

bool PlayerController::Talk(std::string_view _clipName, bool) {
  // A nonzero hash means the line was already asked for; without this test each frame's poll would
  // silence the channel and start the line over.
  if (soundHash == 0) {
    Channel::StopAll();
    soundHash = Channel::StopAnd_Play_By_Name_Once(_clipName);
  }
  return FollowLine();
}

bool PlayerController::TalkDelayed(std::string_view _clipName) {
  if (soundHash == 0)
    soundHash = Channel::Play_By_Name(_clipName);
  return FollowLine();
}

bool PlayerController::TalkDelayed(std::string_view _clipName, bool) {
  return TalkDelayed(_clipName);
}

bool PlayerController::TalkDelayed_RandomPhrase(const std::vector<std::string>& _clipName, bool) {
  if (soundHash == 0)
    soundHash = Channel::StopAnd_Play_By_Name_Random(_clipName, false);
  return FollowLine();
}

void PlayerController::StopTalking() {
  Channel::StopAll();
  SetAnimatorBool("IdleTalking", false);
  soundHash = 0;
}

void PlayerController::SimulateIdleTalking(bool _isTalk) {
  SetAnimatorBool("IdleTalking", _isTalk);
}

}  // namespace Bomsel
