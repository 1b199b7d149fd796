#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/math/random.h"
#include "engine/objects/game_object.h"
#include "engine/ui/event_system.h"

namespace engine::testing {
namespace {

// Eight draws of the running engine's source.
std::vector<float> Draws() {
  std::vector<float> draws(8);
  for (float& draw : draws)
    draw = Random::Value();
  return draws;
}

std::unique_ptr<Engine> Booted(EngineOptions options) {
  auto engine = std::make_unique<Engine>(std::move(options));
  engine->scenes().Register("Test", 0, nullptr);
  engine->Boot("Test");
  return engine;
}

// Two engines made one after the other in one process: the second owes nothing to the first.
TEST(FreshEngine, TheSecondEngineStartsWithNoneOfTheFirstOnesState) {
  EngineOptions options;
  options.random_seed = 2024;

  auto first = Booted(options);
  const std::vector<float> first_draws = Draws();
  AudioListener::setPause(true);
  AudioListener::setVolume(0.2f);
  GameObject* box = GameObject::Create("Box");
  box->AddComponent<AudioSource>();
  box->AddComponent<EventSystem>();
  first->Tick(0.1);
  EXPECT_EQ(first->audio().sourceCount(), 1);
  EXPECT_TRUE(EventSystem::current());
  Draws();  // the first run goes on drawing
  first.reset();

  auto second = Booted(options);
  EXPECT_FALSE(AudioListener::pause());
  EXPECT_EQ(AudioListener::volume(), 1.0f);
  EXPECT_EQ(second->audio().sourceCount(), 0);
  EXPECT_TRUE(second->eventSystems().empty());
  EXPECT_FALSE(EventSystem::current());
  EXPECT_EQ(Draws(), first_draws) << "the same seed repeats the same draws";
}

}  // namespace
}  // namespace engine::testing
