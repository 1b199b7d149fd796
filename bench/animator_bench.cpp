// Cost of the animation phase: 200 walking characters, each an animator with the parameters of
// the story's family (walk, talk, sit bools, a random offset) on a looping walk whose two
// footfall events call a method by name, and a component that flips the walk bool now and
// then; beside it the same frame without animators, so the difference is the animators' share.
// Also the timed-call pass with 200 repeating calls. Each counts its heap allocations a frame.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "bench/support/allocation_counter.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controllers.h"
#include "engine/engine.h"
#include "engine/io/animator_controller_reader.h"
#include "engine/objects/game_object.h"
#include "engine/objects/named_methods.h"

namespace {

constexpr const char* kCharacter = R"({
  "parameters": [
    {"name": "Walk", "type": "bool"}, {"name": "SpecRun", "type": "bool"},
    {"name": "Run", "type": "bool"}, {"name": "BagWalk", "type": "bool"},
    {"name": "IdleTalking", "type": "bool"}, {"name": "sitIdle", "type": "bool"},
    {"name": "RandomOffset", "type": "float"}
  ],
  "clips": {
    "idle": {"length": 2, "loop": true},
    "walk": {"length": 0.8, "loop": true, "events": [{"time": 0.2, "function": "Footstep"},
                                                     {"time": 0.6, "function": "Footstep"}]},
    "talk": {"length": 0.5, "loop": true}
  },
  "layers": [{"name": "Base Layer", "default": "Idle", "states": [
    {"name": "Idle", "clip": "idle", "transitions": [
      {"to": "Walk", "conditions": [{"parameter": "Walk"}], "duration": 0.1},
      {"to": "Talk", "conditions": [{"parameter": "IdleTalking"}]},
      {"to": "Sit", "conditions": [{"parameter": "sitIdle"}]}]},
    {"name": "Walk", "clip": "walk", "transitions": [
      {"to": "Idle", "conditions": [{"parameter": "Walk", "mode": "ifNot"}], "duration": 0.1}]},
    {"name": "Talk", "clip": "talk", "transitions": [
      {"to": "Idle", "conditions": [{"parameter": "IdleTalking", "mode": "ifNot"}]}]},
    {"name": "Sit", "clip": "idle"}
  ]}]
})";

class Walker : public engine::Component {
 public:
  void Footstep() { ++steps; }
  const engine::NamedMethods* namedMethods() const override {
    static const engine::NamedMethods methods =
        engine::NamedMethods("Walker").Method("Footstep", &Walker::Footstep);
    return &methods;
  }
  int steps = 0;

 protected:
  void Update() override {
    if (++frames_ % 90 == 0)  // walks for a second and a half, stands for as long
      walking_ = !walking_;
    if (animator_)
      animator_->SetBool("Walk", walking_);
  }
  void Start() override { animator_ = gameObject().GetComponent<engine::Animator>(); }

 private:
  engine::Animator* animator_ = nullptr;
  int frames_ = 0;
  bool walking_ = true;
};

struct Booted {
  Booted() {
    engine.scenes().Register("Bench", 0, nullptr);
    engine.Boot("Bench");
    auto read = engine::ReadAnimatorController(nlohmann::json::parse(kCharacter));
    read->name = "Character";
    engine.animatorControllers().Add(std::move(*read));
  }
  engine::Engine engine;
};

void Characters(benchmark::State& state, bool with_animators) {
  Booted booted;
  std::vector<Walker*> walkers;
  for (int i = 0; i < 200; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Character");
    if (with_animators) {
      auto* animator = go->AddComponent<engine::Animator>();
      animator->SetController("Character");
      animator->speed = 0.6f + 0.9f * static_cast<float>(i) / 200;
      animator->SetFloat("RandomOffset", static_cast<float>(i) / 200);
    }
    walkers.push_back(go->AddComponent<Walker>());
  }
  booted.engine.Tick(1.0 / 60);
  const int64_t before = bench::Allocations();
  for (auto _ : state)
    booted.engine.Tick(1.0 / 60);
  bench::ReportAllocations(state, before, "allocations_per_frame");
  int steps = 0;
  for (const Walker* walker : walkers)
    steps += walker->steps;
  benchmark::DoNotOptimize(steps);
  state.SetItemsProcessed(state.iterations() * 200);
}

void BM_200WalkingAnimators(benchmark::State& state) {
  Characters(state, true);
}
BENCHMARK(BM_200WalkingAnimators);

void BM_200CharactersWithoutAnimators(benchmark::State& state) {
  Characters(state, false);
}
BENCHMARK(BM_200CharactersWithoutAnimators);

void BM_200RepeatingTimedCalls(benchmark::State& state) {
  Booted booted;
  for (int i = 0; i < 200; ++i) {
    auto* walker = engine::GameObject::Create("Timer")->AddComponent<Walker>();
    walker->InvokeRepeating("Footstep", 0, 1.0 / 60);
  }
  booted.engine.Tick(1.0 / 60);
  const int64_t before = bench::Allocations();
  for (auto _ : state)
    booted.engine.Tick(1.0 / 60);
  bench::ReportAllocations(state, before, "allocations_per_frame");
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_200RepeatingTimedCalls);

}  // namespace

BENCHMARK_MAIN();
