/*
 * Sound and music switches kept as the mute state of the FX and MUSIC stream groups; setters pass
 * save_settings as false.
 */
#include "framework/audio/audio_controller.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {
namespace {

bool IsOn(Kelvo::StreamGroup group) {
  const auto* container = Kelvo::AudioController::GetGroup(group);
  // A group without a container counts as on, so the getters need no loaded audio.
  return !container || !container->IsMuted();
}

}  // namespace

bool StaticParams::isSound() {
  return IsOn(Kelvo::StreamGroup::FX);
}

void StaticParams::set_isSound(bool on) {
  Kelvo::AudioController::MuteStreams(Kelvo::StreamGroup::FX, !on, /*save_settings=*/false);
}

bool StaticParams::isMusic() {
  return IsOn(Kelvo::StreamGroup::MUSIC);
}

void StaticParams::set_isMusic(bool on) {
  Kelvo::AudioController::MuteStreams(Kelvo::StreamGroup::MUSIC, !on, /*save_settings=*/false);
}

}  // namespace Bomsel
