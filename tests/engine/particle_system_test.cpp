/*
 * Follows a particle system from playing, through the time when only its last particles live, to
 * its stop action. Each test sets up its objects, runs frames with Tick and asks the system for
 * its state. The counts rest on a tick being 0.1 s of game time, so a burst from MakeBurst plays
 * for ten ticks and its last particles live five more. The time scale is set outside the objects,
 * and the test that stops it sets it back to 1.
 */
#include "engine/objects/particle_system.h"

#include <gtest/gtest.h>

#include "engine/objects/clone.h"
#include "engine/objects/game_object.h"
#include "engine/time/time.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

class ParticleSystemTest : public EngineTest {
 protected:
  // A system that plays once for 1 s, its last particles living 0.5 s more.
  static ParticleSystem* MakeBurst(GameObject* go) {
    auto* system = go->AddComponent<ParticleSystem>();
    system->loop = false;
    system->duration = 1;
    system->startLifetime = 0.5;
    return system;
  }
};

TEST_F(ParticleSystemTest, StandInPlaysForItsDurationThenEndsItself) {
  GameObject* effect = GameObject::Create("EffectsFireworks");
  ParticleSystem* fireworks = MakeBurst(effect);
  fireworks->stopAction = ParticleSystemStopAction::Destroy;
  // The raw pointer must not be used once the system is destroyed, so a handle is taken while it
  // lives and asked afterwards.
  const Handle<ParticleSystem> handle = fireworks;
  EXPECT_TRUE(fireworks->isPlaying()) << "plays on awake";

  Tick(9);
  EXPECT_TRUE(fireworks->isEmitting());
  Tick();
  EXPECT_FALSE(fireworks->isPlaying()) << "1 s has run";
  EXPECT_TRUE(fireworks->IsAlive()) << "its last particles live on";
  // The 0.5 s of lifetime is five ticks: after four the last particles still live, and the fifth
  // brings on the stop action.
  Tick(4);
  EXPECT_TRUE(fireworks->IsAlive());
  Tick();
  // Destroyed, so invalid: the handle reads as gone once the frame has ended.
  EXPECT_FALSE(handle);
}

TEST_F(ParticleSystemTest, StopEndsALoopAndClearingEndsItAtOnce) {
  auto* smoke = GameObject::Create("psSmoke")->AddComponent<ParticleSystem>();
  smoke->startLifetime = 0.3;
  Tick(100);
  EXPECT_TRUE(smoke->isPlaying()) << "a loop plays on";
  smoke->Stop();
  EXPECT_FALSE(smoke->isPlaying());
  EXPECT_FALSE(smoke->isEmitting());
  // A lifetime of 0.3 s outlasts Stop by three ticks: alive after two, gone after the third.
  Tick(2);
  EXPECT_TRUE(smoke->IsAlive());
  Tick();
  EXPECT_FALSE(smoke->IsAlive());

  smoke->Play();
  EXPECT_TRUE(smoke->isPlaying());
  smoke->Stop(WithChildren::Yes, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(smoke->IsAlive());
}

TEST_F(ParticleSystemTest, PlayStopAndAlivenessTakeInTheChildren) {
  // Set up hidden, so nothing plays on awake.
  GameObject* effects = GameObject::Create("_effects");
  effects->SetActive(false);
  auto* parent = effects->AddComponent<ParticleSystem>();
  parent->playOnAwake = false;
  GameObject* child = GameObject::Create("Salute");
  // The child goes under the hidden parent before it gets its system; otherwise that system could
  // play before playOnAwake is cleared.
  child->transform().SetParent(&effects->transform());
  ParticleSystem* salute = MakeBurst(child);
  salute->playOnAwake = false;
  // With no lifetime the child leaves no particles behind, so the last Stop ends its aliveness
  // without a tick.
  salute->startLifetime = 0;
  effects->SetActive(true);
  EXPECT_FALSE(parent->IsAlive());

  parent->Play(WithChildren::No);
  EXPECT_FALSE(salute->isPlaying());
  parent->Stop(WithChildren::No, ParticleSystemStopBehavior::StopEmittingAndClear);
  parent->Play();
  EXPECT_TRUE(salute->isPlaying());
  parent->Stop(WithChildren::No, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(parent->IsAlive(WithChildren::No));
  EXPECT_TRUE(parent->IsAlive()) << "the child still plays";
  parent->Stop();
  EXPECT_FALSE(parent->IsAlive());
}

TEST_F(ParticleSystemTest, GameTimeDrivesItAndHidingClearsIt) {
  GameObject* go = GameObject::Create("Splash2");
  ParticleSystem* splash = MakeBurst(go);
  splash->stopAction = ParticleSystemStopAction::Disable;
  Time::setTimeScale(0);
  Tick(50);
  EXPECT_TRUE(splash->isPlaying()) << "game time stands still";
  Time::setTimeScale(1);
  Tick(15);
  EXPECT_FALSE(go->activeSelf()) << "its stop action hid it";
  EXPECT_FALSE(splash->IsAlive());

  go->SetActive(true);
  EXPECT_TRUE(splash->isPlaying()) << "shown again, it plays on awake";
  go->SetActive(false);
  EXPECT_FALSE(splash->IsAlive()) << "hiding clears it";
}

TEST_F(ParticleSystemTest, CopyHasTheSettingsAndPlaysFromItsOwnStart) {
  GameObject* original = GameObject::Create("Sparks");
  ParticleSystem* sparks = MakeBurst(original);
  // Eight ticks and three more make 1.1 s for the original, past its 1 s, but only 0.3 s for the
  // copy. Had the copy taken over the time already played, it would have stopped too.
  Tick(8);
  GameObject* copy = Instantiate(*original);
  auto* copied = copy->GetComponent<ParticleSystem>();
  EXPECT_EQ(copied->duration, 1);
  EXPECT_FALSE(copied->loop);
  Tick(3);
  EXPECT_FALSE(sparks->isPlaying());
  EXPECT_TRUE(copied->isPlaying());
}

}  // namespace
}  // namespace engine::testing
