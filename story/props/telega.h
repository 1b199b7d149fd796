// The trolley prop: its rolling sound plays, one pass after another, while its animator is
// enabled, and stops as soon as the animator is switched off.
//
// Each frame, with effects on (StaticParams::isSound): an animator switched off (or missing)
// stops the source and nothing more happens that frame; a source that plays is left alone;
// otherwise the clip "тележка едет" (looked up once, like every effect) plays again. With
// effects off nothing is touched, so a pass that plays ends by itself.
//
//   trolley->AddComponent<engine::Animator>();
//   trolley->AddComponent<Bomsel::Telega>();   // rolls while the animator runs
#pragma once

#include <memory>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/objects/component.h"
#include "engine/objects/object.h"

namespace Bomsel {

class Telega : public engine::Component {
 public:
  static constexpr const char* kRollingClip = "тележка едет";

  engine::Handle<engine::Animator> anim;
  // The source the trolley adds on its first frame.
  engine::Handle<engine::AudioSource> aus;

 protected:
  void Start() override;
  void Update() override;

 private:
  bool clip_looked_up_ = false;
};

}  // namespace Bomsel
