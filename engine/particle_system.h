// A particle-effect stand-in: headless nothing is drawn, only the timing of an effect is kept, so
// the game can play it, stop it, ask whether it is still alive and have it end itself.
//
// Game time throughout. A system plays from Play (or from its object becoming active, with
// playOnAwake) until `duration` has run, or for ever when it loops, or until Stop; it emits while
// it plays with its emission on. It is alive while it plays and, after it stops playing, for
// `startLifetime` more while its last particles live on (unless stopped with
// StopEmittingAndClear). At the first Update after it is no longer alive its stopAction runs:
// Destroy destroys its object (at the end of that frame), Disable deactivates it. Deactivating
// its object clears it. With children, Play, Stop and IsAlive take in the systems on the object's
// active descendants too.
//
//   auto* fireworks = effect->AddComponent<engine::ParticleSystem>();
//   fireworks->loop = false;
//   fireworks->duration = 2;
//   fireworks->startLifetime = 1;
//   fireworks->stopAction = engine::ParticleSystemStopAction::Destroy;   // gone after 3 s
#pragma once

#include <cstdint>
#include <optional>

#include "engine/objects/cloneable.h"
#include "engine/objects/component.h"

namespace engine {

enum class ParticleSystemStopAction { None, Disable, Destroy };
enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };
enum class WithChildren { No, Yes };

class ParticleSystem : public Cloneable<ParticleSystem> {
 public:
  ParticleSystem() = default;
  // A copy has the same settings and has not played.
  ParticleSystem(const ParticleSystem& other);

  struct EmissionModule {
    bool enabled = true;
  };

  // Seconds of one run.
  double duration = 5;
  bool loop = true;
  // Seconds a particle lives.
  double startLifetime = 5;
  bool playOnAwake = true;
  ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
  EmissionModule emission;

  // Plays from the start; a system already playing goes on.
  void Play(WithChildren children = WithChildren::Yes);
  void Stop(WithChildren children = WithChildren::Yes,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);

  bool isPlaying() const;
  bool isEmitting() const { return isPlaying() && emission.enabled; }
  bool IsAlive(WithChildren children = WithChildren::Yes) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // The game time at which it stops playing; none while it loops on.
  std::optional<int64_t> EndUs() const;
  bool AliveSelf() const;
  void PlaySelf();
  void StopSelf(ParticleSystemStopBehavior behavior);

  bool running_ = false;  // played, and its stop action not yet due
  bool cleared_ = false;  // stopped with its particles cleared
  int64_t start_us_ = 0;
  std::optional<int64_t> stopped_us_;
};

}  // namespace engine
