// Cost of one frame of the engine loop: N idle components, N routines waiting on game seconds,
// and one next-frame call, beside a plain loop of N virtual calls as the floor.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "framework/services/next_frame_call.h"

namespace {

class Idle : public engine::Component {
 protected:
  void Update() override {}
};

struct Booted {
  Booted() {
    engine.scenes().Register("Bench", 0, nullptr);
    engine.Boot("Bench");
  }
  engine::Engine engine;
};

void BM_IdleComponents(benchmark::State& state) {
  Booted booted;
  for (int64_t i = 0; i < state.range(0); ++i) {
    engine::GameObject::Create("Idle")->AddComponent<Idle>();
  }
  booted.engine.Tick(1.0 / 60);  // their Start runs here
  for (auto _ : state)
    booted.engine.Tick(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_IdleComponents)->Arg(100)->Arg(1000)->Arg(10000);

engine::Routine WaitLong() {
  while (true)
    co_yield engine::WaitForSeconds(1e9);
}

void BM_RoutinesWaitingOnSeconds(benchmark::State& state) {
  Booted booted;
  auto* runner = engine::GameObject::Create("Runner")->AddComponent<Idle>();
  for (int64_t i = 0; i < state.range(0); ++i)
    runner->StartCoroutine(WaitLong());
  for (auto _ : state)
    booted.engine.Tick(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoutinesWaitingOnSeconds)->Arg(100)->Arg(1000)->Arg(10000);

int g_calls = 0;
void CountCall() {
  ++g_calls;
}

void BM_OneNextFrameCall(benchmark::State& state) {
  Booted booted;
  const Kelvo::NextFrameCall::Action call(&CountCall);
  for (auto _ : state) {
    Kelvo::NextFrameCall::Add(call);
    booted.engine.Tick(1.0 / 60);
  }
  benchmark::DoNotOptimize(g_calls);
}
BENCHMARK(BM_OneNextFrameCall);

struct Virtual {
  virtual ~Virtual() = default;
  virtual void Update() {}
};

struct Derived : Virtual {
  void Update() override { benchmark::ClobberMemory(); }
};

// The floor: what N virtual calls cost with nothing else around them.
void BM_PlainVirtualCalls(benchmark::State& state) {
  std::vector<std::unique_ptr<Virtual>> objects;
  for (int64_t i = 0; i < state.range(0); ++i)
    objects.push_back(std::make_unique<Derived>());
  for (auto _ : state) {
    for (auto& o : objects) {
      Virtual* target = o.get();
      benchmark::DoNotOptimize(target);  // the compiler may not see through to the type
      target->Update();
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainVirtualCalls)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
