// Cost of a crowd of story characters: 200 PlayerControllers with the family's packaged
// animator, each pacing back and forth with footsteps on, so every frame moves, resizes and
// faces them, keeps their walk bools and animators going and their footstep sources playing.
// Beside it the floor: the same animators, the same walk bool and the same moves done by a
// hand-written component, so the difference is the character controller's share. Each counts
// its heap allocations a frame.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "bench/support/allocation_counter.h"
#include "bench/support/voiced_engine.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/math/math.h"
#include "engine/objects/game_object.h"
#include "engine/time/time.h"
#include "story/characters/player_controller.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kCharacters = 200;
// Each walks this far and turns back: 1.3 s a way at 4.5 units a second.
constexpr float kPace = 6;

// A scene script's part: sends its character back the other way whenever a walk is over.
class Pacer : public engine::Component {
 public:
  Bomsel::PlayerController* character = nullptr;

 protected:
  void Update() override {
    if (!character->WalkCheck()) {
      way_ = -way_;
      character->Walk(way_);
    }
  }

 private:
  float way_ = -kPace;
};

// The floor: the same walk done by hand, the animator's walk bool on while it moves.
class HandWalker : public engine::Component {
 protected:
  void Start() override {
    animator_ = gameObject().GetComponent<engine::Animator>();
    from_ = transform().position();
    to_ = from_ - engine::Vector3{kPace, 0, 0};
  }
  void Update() override {
    const float step = 4.5f * static_cast<float>(engine::Time::deltaTime());
    const engine::Vector3 position = engine::MoveTowards(transform().position(), to_, step);
    transform().set_position(position);
    animator_->SetBool("Walk", true);
    if (position == to_)
      std::swap(from_, to_);
  }

 private:
  engine::Animator* animator_ = nullptr;
  engine::Vector3 from_;
  engine::Vector3 to_;
};

engine::GameObject* MakeCharacter(int i) {
  engine::GameObject* go = engine::GameObject::Create("Character");
  go->transform().localPosition = {static_cast<float>(i % 20), static_cast<float>(i / 20), 0};
  go->AddComponent<engine::Animator>()->SetController("Character");
  return go;
}

void TimeFrames(benchmark::State& state, engine::Engine& engine) {
  engine.Tick(kFrame);
  const int64_t before = bench::Allocations();
  for (auto _ : state)
    engine.Tick(kFrame);
  bench::ReportAllocations(state, before, "allocations_per_frame");
  state.SetItemsProcessed(state.iterations() * kCharacters);
}

void BM_200WalkingCharacters(benchmark::State& state) {
  bench::VoicedEngine booted;
  for (int i = 0; i < kCharacters; ++i) {
    engine::GameObject* go = MakeCharacter(i);
    auto* character = go->AddComponent<Bomsel::PlayerController>();
    character->isWalkSound = true;
    go->AddComponent<Pacer>()->character = character;
  }
  TimeFrames(state, booted.engine);
}
BENCHMARK(BM_200WalkingCharacters);

void BM_200AnimatorsWalkedByHand(benchmark::State& state) {
  bench::VoicedEngine booted;
  for (int i = 0; i < kCharacters; ++i)
    MakeCharacter(i)->AddComponent<HandWalker>();
  TimeFrames(state, booted.engine);
}
BENCHMARK(BM_200AnimatorsWalkedByHand);

}  // namespace

BENCHMARK_MAIN();
