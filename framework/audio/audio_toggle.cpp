/*
 * Carries a switch's position to the audio groups or to vibration, and their state back to the
 * switch. OnEnable lowers `active` around SetToggle, so a value change raised by showing the state
 * stops at OnValueChanged's first test and is not saved again.
 */
#include "framework/audio/audio_toggle.h"

#include "engine/objects/game_object.h"
#include "engine/platform.h"
#include "framework/audio/audio_controller.h"
#include "framework/audio/stream_group.h"
#include "framework/services/vibration.h"

namespace Kelvo::Audio {

namespace {

bool IsGroupMuted(StreamGroup group) {
  const AudioStreamContainer* container = AudioController::GetGroup(group);
  // A group that is not found counts as not muted.
  return container && container->IsMuted();
}

}  // namespace

void AudioToggle::Awake() {
  // A hidden switch deactivates its own object and skips the base Awake.
  if (ToggleType == Toggles::Music ||
      (ToggleType == Toggles::Vibro &&
       !Vibration::IsAllowPlatform(engine::Application::platform()))) {
    gameObject().SetActive(false);
    return;
  }
  ToggleButton::Awake();
}

void AudioToggle::OnEnable() {
  active = false;
  SetToggle(IsSwitchedOff());
  active = true;
}

bool AudioToggle::IsSwitchedOff() const {
  switch (ToggleType) {
    case Toggles::Music:
      return IsGroupMuted(StreamGroup::MUSIC);
    case Toggles::Sounds:
      // FX alone is read here, although OnValueChanged mutes every group.
      return IsGroupMuted(StreamGroup::FX);
    case Toggles::Vibro:
      return !Vibration::IsEnabled();
  }
  return false;
}

void AudioToggle::OnValueChanged(bool param) {
  if (!active)
    return;
  switch (ToggleType) {
    case Toggles::Music:
      AudioController::MuteStreams(StreamGroup::MUSIC, param, true);
      break;
    case Toggles::Sounds:
      AudioControllerBase::MuteAllStreams(param, true);
      break;
    case Toggles::Vibro:
      Vibration::SetEnabled(!param, true);
      break;
  }
}

}  // namespace Kelvo::Audio
