// Cost of one frame of the engine loop: N idle components, N routines waiting on game seconds,
// N routines resumed every frame, and one next-frame call. The floors run in the same program: a
// plain loop of N virtual calls for the components, N resumes of a bare coroutine for the
// routines.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <memory>
#include <vector>

#include "bench/support/allocation_counter.h"
#include "bench/support/hooked.h"
#include "engine/engine.h"
#include "engine/objects/game_object.h"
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

// Components of a type with no per-frame hook take no per-frame calls at all.
class Still : public engine::Component {};

void BM_ComponentsWithoutFrameHooks(benchmark::State& state) {
  Booted booted;
  for (int64_t i = 0; i < state.range(0); ++i)
    engine::GameObject::Create("Still")->AddComponent<Still>();
  booted.engine.Tick(1.0 / 60);
  for (auto _ : state)
    booted.engine.Tick(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ComponentsWithoutFrameHooks)->Arg(10000);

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

engine::Routine EveryFrame() {
  while (true)
    co_yield nullptr;
}

// N routines resumed once a frame each; items are resumes, and no resume allocates.
void BM_RoutineResume(benchmark::State& state) {
  Booted booted;
  auto* runner = engine::GameObject::Create("Runner")->AddComponent<Idle>();
  for (int64_t i = 0; i < state.range(0); ++i)
    runner->StartCoroutine(EveryFrame());
  booted.engine.Tick(1.0 / 60);
  const int64_t before = bench::Allocations();
  for (auto _ : state)
    booted.engine.Tick(1.0 / 60);
  bench::ReportAllocations(state, before, "allocations_per_resume", state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoutineResume)->Arg(1000)->Arg(10000);

engine::Routine OneFrame() {
  co_yield nullptr;
}

// A routine started, run to its end in the next frame and let go, over and over: allocations per
// start. Its frame, state and shared core all come back from earlier starts (the goal: at most
// one).
void BM_RoutineStart(benchmark::State& state) {
  Booted booted;
  auto* runner = engine::GameObject::Create("Runner")->AddComponent<Idle>();
  for (int i = 0; i < 100; ++i) {
    runner->StartCoroutine(OneFrame());
    booted.engine.Tick(1.0 / 60);
  }
  const int64_t before = bench::Allocations();
  for (auto _ : state) {
    runner->StartCoroutine(OneFrame());
    booted.engine.Tick(1.0 / 60);
  }
  bench::ReportAllocations(state, before, "allocations_per_start");
}
BENCHMARK(BM_RoutineStart);

// The floor for a resume: the least coroutine there is, suspended at each yield.
struct Bare {
  struct promise_type {
    Bare get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(std::nullptr_t) noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {}
  };
  std::coroutine_handle<promise_type> handle;
};

Bare BareEveryFrame() {
  while (true)
    co_yield nullptr;
}

void BM_BareCoroutineResume(benchmark::State& state) {
  std::vector<std::coroutine_handle<Bare::promise_type>> handles;
  for (int64_t i = 0; i < state.range(0); ++i)
    handles.push_back(BareEveryFrame().handle);
  for (auto _ : state) {
    for (auto handle : handles) {
      benchmark::DoNotOptimize(handle);
      handle.resume();
    }
  }
  for (auto handle : handles)
    handle.destroy();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BareCoroutineResume)->Arg(1000)->Arg(10000);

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

// The floor: what N virtual calls cost with nothing else around them. The hook's body sits in
// another file, as a component's does, so the compiler cannot turn the calls into nothing.
void BM_PlainVirtualCalls(benchmark::State& state) {
  std::vector<std::unique_ptr<bench::Hooked>> objects;
  for (int64_t i = 0; i < state.range(0); ++i)
    objects.push_back(bench::MakeHooked());
  for (auto _ : state) {
    for (auto& o : objects)
      o->Update();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainVirtualCalls)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
