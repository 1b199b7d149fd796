/*
 * Derives a particle effect's state from game-clock timestamps instead of simulating particles.
 * PlaySelf records the start and StopSelf the stop; EndUs turns these into the moment playing
 * ends, which isPlaying and AliveSelf compare with the current time. Passing that moment changes
 * no field: Update has to notice that the system has died, and then runs the stop action.
 */
#include "engine/objects/particle_system.h"

#include "engine/objects/game_object.h"
#include "engine/time/time.h"

namespace engine {
namespace {

int64_t Now() {
  return Clock::Current().time_us();
}

}  // namespace

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Cloneable(other),
      duration(other.duration),
      loop(other.loop),
      startLifetime(other.startLifetime),
      playOnAwake(other.playOnAwake),
      stopAction(other.stopAction),
      emission(other.emission) {}

void ParticleSystem::Play(WithChildren children) {
  if (children == WithChildren::No) {
    PlaySelf();
    return;
  }
  ForEachInChildren<ParticleSystem>(gameObject(), /*include_inactive=*/false,
                                    [](ParticleSystem& system) { system.PlaySelf(); });
}

void ParticleSystem::Stop(WithChildren children, ParticleSystemStopBehavior behavior) {
  if (children == WithChildren::No) {
    StopSelf(behavior);
    return;
  }
  ForEachInChildren<ParticleSystem>(
      gameObject(), /*include_inactive=*/false,
      [behavior](ParticleSystem& system) { system.StopSelf(behavior); });
}

bool ParticleSystem::isPlaying() const {
  if (!running_ || cleared_)
    return false;
  const std::optional<int64_t> end = EndUs();
  return !end || Now() < *end;
}

bool ParticleSystem::IsAlive(WithChildren children) const {
  if (children == WithChildren::No)
    return AliveSelf();
  for (const ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>()) {
    if (system->AliveSelf())
      return true;
  }
  return false;
}

void ParticleSystem::OnEnable() {
  if (playOnAwake)
    PlaySelf();
}

void ParticleSystem::OnDisable() {
  // Update skips a system that is not running, so deactivation drops the run without its stop
  // action.
  running_ = false;
}

void ParticleSystem::Update() {
  if (!running_ || AliveSelf())
    return;
  // Cleared before acting, so the action runs once per play.
  running_ = false;
  if (stopAction == ParticleSystemStopAction::Destroy) {
    Destroy(&gameObject());
  } else if (stopAction == ParticleSystemStopAction::Disable) {
    gameObject().SetActive(false);
  }
}

std::optional<int64_t> ParticleSystem::EndUs() const {
  // An explicit stop outranks loop and duration: a looping system with startLifetime 5, stopped at
  // 3 s, stays alive until 8 s.
  if (stopped_us_)
    return stopped_us_;
  if (loop)
    return std::nullopt;
  return start_us_ + ToMicroseconds(duration);
}

bool ParticleSystem::AliveSelf() const {
  if (!running_ || cleared_)
    return false;
  const std::optional<int64_t> end = EndUs();
  return !end || Now() < *end + ToMicroseconds(startLifetime);
}

void ParticleSystem::PlaySelf() {
  if (isPlaying())
    return;
  running_ = true;
  cleared_ = false;
  start_us_ = Now();
  stopped_us_.reset();
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
    // running_ stays set, so the next Update still runs the stop action.
    cleared_ = true;
  } else if (isPlaying()) {
    // Recorded only while playing, so a repeated stop cannot move the end later.
    stopped_us_ = Now();
  }
}

}  // namespace engine
