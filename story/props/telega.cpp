/*
 * Polls the animator every frame and drives the audio source to match, so whoever switches the
 * animator needs no link to the sound. Start must run first, since it finds the animator and adds
 * the source that Update works on.
 */
#include "story/props/telega.h"

#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "framework/audio/audio_controller.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {

void Telega::Start() {
  anim = gameObject().GetComponent<engine::Animator>();
  if (!anim)
    engine::Log::Warning("Telega: no animator on " + gameObject().name() + "; it stays silent");
  aus = gameObject().AddComponent<engine::AudioSource>();
}

void Telega::Update() {
  engine::AudioSource* source = aus.get();
  if (!StaticParams::isSound() || !source)
    return;
  const engine::Animator* animator = anim.get();
  if (!animator || !animator->enabled()) {
    source->Stop();
    return;
  }
  if (source->isPlaying())
    return;
  if (!source->clip()) {
    // A missing clip is looked up (and logged) once, not every frame.
    if (clip_looked_up_)
      return;
    // Set before the lookup, so a name that gives no clip leaves the flag up and later frames
    // return early.
    clip_looked_up_ = true;
    source->set_clip(Kelvo::AudioController::GetSound(kRollingClip));
    if (!source->clip())
      return;
  }
  // Reached only with an idle source that has a clip, so a finished pass is followed by the next
  // on the first frame that notices.
  source->Play();
}

}  // namespace Bomsel
