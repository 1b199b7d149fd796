// Cost of the frame's tween phase with 32,000 running tweens, beside a hand-written loop that does
// the same arithmetic (loop, yoyo, OutQuad, the write) over the same objects, and the number of
// heap allocations per frame (bench/support/allocation_counter.h).
//
// Two loads: 32,000 local moves, and a mix of 8,000 each of local moves, scales, fades and jumps.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "bench/support/allocation_counter.h"
#include "engine/engine.h"
#include "engine/objects/game_object.h"
#include "engine/ui/graphic.h"

namespace {

// Runs the same animation of 32,000 objects in two ways, so that the engine's overhead shows as
// the difference. BM_TweenPhase hands the work to the tween manager and runs it through
// Booted::Frame; BM_HandLoop copies start and end values into a flat array and advances it with
// HandStep. Both take their objects from MakeTargets and their mix from KindOf, so item i has the
// same kind and goal in either. A goal, duration or easing changed on one side has to change on
// the other, or the two times no longer compare.
constexpr int kTweens = 32000;
constexpr int64_t kFrameUs = 16667;
// Two seconds are about 120 frames of 16,667 µs, so longer runs pass through forward and backward
// loops.
constexpr int64_t kDurationUs = 2'000'000;

struct Booted {
  Booted() {
    engine.scenes().Register("Bench", 0, nullptr);
    engine.Boot("Bench");
  }
  // One frame of the tween phase alone.
  void Frame() {
    // The clock moves first, so that the step works with the new frame's time.
    engine.clock().Advance(kFrameUs);
    engine.tweens().Step();
  }
  engine::Engine engine;
};

enum class Kind { Move, Scale, Fade, Jump };

// Plain pointers to parts of the engine's objects. Both benchmarks declare Booted before their
// targets, so the engine outlives them.
struct Target {
  engine::Transform* transform;
  engine::Image* image;
};

std::vector<Target> MakeTargets() {
  std::vector<Target> targets;
  targets.reserve(kTweens);
  for (int i = 0; i < kTweens; ++i) {
    auto* go = engine::GameObject::Create("Tweened");
    targets.push_back({&go->transform(), go->AddComponent<engine::Image>()});
  }
  return targets;
}

Kind KindOf(int i, bool mixed) {
  // Relies on Kind running from 0 to 3 in its declared order: i = 5 gives 5 % 4 = 1, a Scale.
  return mixed ? static_cast<Kind>(i % 4) : Kind::Move;
}

void StartTweens(engine::TweenManager& tweens, const std::vector<Target>& targets, bool mixed) {
  const float seconds = static_cast<float>(engine::ToSeconds(kDurationUs));
  for (int i = 0; i < kTweens; ++i) {
    const Target& t = targets[static_cast<size_t>(i)];
    const float x = static_cast<float>(i % 100);
    engine::Tween tween;
    switch (KindOf(i, mixed)) {
      case Kind::Move:
        tween = tweens.LocalMove(t.transform, {x, 5, 0}, seconds);
        break;
      case Kind::Scale:
        tween = tweens.Scale(t.transform, 2, seconds);
        break;
      case Kind::Fade:
        tween = tweens.Fade(t.image, 0, seconds);
        break;
      case Kind::Jump:
        tween = tweens.Jump(t.transform, {x, 0, 0}, 2, 2, seconds);
        break;
    }
    // Endless loops keep the load at 32,000 tweens however long the library runs the benchmark.
    tween.SetLoops(-1, engine::LoopType::Yoyo);
  }
}

void BM_TweenPhase(benchmark::State& state) {
  const bool mixed = state.range(0) != 0;
  Booted booted;
  const std::vector<Target> targets = MakeTargets();
  engine::TweenManager& tweens = booted.engine.tweens();
  // Capacity for the whole load is asked for before the first tween starts.
  tweens.SetCapacity(kTweens, 10);
  StartTweens(tweens, targets, mixed);
  booted.Frame();  // the first step takes the start values
  booted.Frame();
  // Read after the setup and the two frames above, so their allocations stay out of the figure.
  const int64_t allocations_before = bench::Allocations();
  for (auto _ : state)
    booted.Frame();
  state.counters["allocations_per_frame"] =
      static_cast<double>(bench::Allocations() - allocations_before) /
      static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenPhase)->ArgName("mixed")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The floor: the same objects and the same arithmetic, written out by hand.
struct HandTween {
  Target target;
  Kind kind;
  engine::Vector3 from, to;
  float alpha_from;
  int64_t elapsed_us;
};

float HandProgress(int64_t elapsed_us) {
  // At 2.5 s the loop is 1 and the fraction 0.25; the odd loop turns it to 0.75, and the easing
  // gives 0.75 × 1.25 = 0.9375.
  const int64_t loop = elapsed_us / kDurationUs;
  double fraction = static_cast<double>(elapsed_us % kDurationUs) / kDurationUs;
  if (loop % 2 == 1)
    fraction = 1 - fraction;
  const auto t = static_cast<float>(fraction);
  return t * (2 - t);
}

void HandStep(std::vector<HandTween>& tweens) {
  for (HandTween& h : tweens) {
    h.elapsed_us += kFrameUs;
    const float p = HandProgress(h.elapsed_us);
    switch (h.kind) {
      case Kind::Move:
        h.target.transform->localPosition = h.from + (h.to - h.from) * p;
        break;
      case Kind::Scale:
        h.target.transform->localScale = h.from + (h.to - h.from) * p;
        break;
      case Kind::Fade:
        h.target.image->color.a = h.alpha_from * (1 - p);
        break;
      case Kind::Jump: {
        engine::Vector3 v = h.from + (h.to - h.from) * p;
        // Two hops, each a parabola of height 2, since 4 × share × (1 - share) peaks at 1. With p
        // = 0.25 the share is 0.5 and y rises by 2; with p = 1 the share is 0, so the last hop
        // ends on the ground.
        const float way = p * 2;
        const float share = way - std::floor(way);
        v.y += 2 * 4 * share * (1 - share);
        h.target.transform->set_position(v);
        break;
      }
    }
  }
}

void BM_HandLoop(benchmark::State& state) {
  const bool mixed = state.range(0) != 0;
  Booted booted;
  const std::vector<Target> targets = MakeTargets();
  std::vector<HandTween> tweens;
  tweens.reserve(kTweens);
  for (int i = 0; i < kTweens; ++i) {
    const Target& t = targets[static_cast<size_t>(i)];
    const float x = static_cast<float>(i % 100);
    const Kind kind = KindOf(i, mixed);
    // The start alpha is stored for each kind but read for Fade alone, which in turn needs no from
    // and to.
    HandTween h{t, kind, {}, {}, t.image->color.a, 0};
    switch (kind) {
      case Kind::Move:
        h.from = t.transform->localPosition;
        h.to = {x, 5, 0};
        break;
      case Kind::Scale:
        h.from = t.transform->localScale;
        h.to = {2, 2, 2};
        break;
      case Kind::Fade:
        break;
      case Kind::Jump:
        h.from = t.transform->position();
        h.to = {x, 0, 0};
        break;
    }
    tweens.push_back(h);
  }
  const int64_t allocations_before = bench::Allocations();
  for (auto _ : state) {
    HandStep(tweens);
    // Makes the compiler treat the step's writes as seen, so it can't drop them.
    benchmark::ClobberMemory();
  }
  state.counters["allocations_per_frame"] =
      static_cast<double>(bench::Allocations() - allocations_before) /
      static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_HandLoop)->ArgName("mixed")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
