// A step-routine wait that ends when an audio source has finished its clip.
//
// It keeps waiting while the source plays or its position has not returned to the start, so a
// source held by the listener pause or paused by hand still counts as playing; it ends when the
// source stops at its clip's end or no longer exists.
//
//   co_yield std::shared_ptr<engine::CustomYieldInstruction>(
//       std::make_shared<Kelvo::Audio::WaitForEndAudioSource>(source));
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/objects/object.h"
#include "engine/time/routine.h"

namespace Kelvo::Audio {

class WaitForEndAudioSource : public engine::CustomYieldInstruction {
 public:
  explicit WaitForEndAudioSource(engine::AudioSource* source) : source(source) {}
  bool keepWaiting() override;

  engine::Handle<engine::AudioSource> source;
};

}  // namespace Kelvo::Audio
