/*
 * Answers by looking the group up in AudioController on each call, keeping no state here; a
 * missing group reads as not music-like and not muted.
 */
#include "framework/audio/audio_common.h"

#include "framework/audio/audio_controller.h"

namespace Kelvo::Audio {

bool Common::IsMusicLikeGroup(StreamGroup group) {
  const AudioStreamContainer* container = AudioController::GetGroup(group);
  return container && container->IsMusicLike();
}

bool Common::IsGroupSettingsMuted(StreamGroup group) {
  // The group's own mute is not consulted: a music-like group defers to MUSIC, and the rest, a
  // missing group included, to FX.
  const StreamGroup switch_group = IsMusicLikeGroup(group) ? StreamGroup::MUSIC : StreamGroup::FX;
  const AudioStreamContainer* container = AudioController::GetGroup(switch_group);
  return container && container->IsMuted();
}

float Common::GetGroupVolume(StreamGroup group) {
  return AudioController::GetGroupVolume(group);
}

bool Common::IsSoloGroup(StreamGroup group) {
  return AudioController::GetGroupSoloMode(group);
}

}  // namespace Kelvo::Audio
