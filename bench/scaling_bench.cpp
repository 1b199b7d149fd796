// A level's objects made 1, 10 and 100 times over: the car ride's drive, its scene's objects copied
// side by side, each copy 100 units further along x so that copies never meet, and a steady frame
// of the drive timed with its allocations. The goal is a frame that grows with the objects: ten
// copies at most 12 times one, and no allocation in a steady frame at any size. With the pointer
// resting on the screen, or without one (the goal: a frame with it at most 1.2 times one without).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/game.h"
#include "bench/support/allocation_counter.h"
#include "bench/support/figures.h"
#include "bench/support/no_servers.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/objects/clone.h"
#include "engine/objects/game_object.h"
#include "engine/objects/scene.h"
#include "framework/game/scene_loader.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kDrive = 2;  // the drive's build position

engine::EngineOptions Options() {
  engine::EngineOptions options;
  options.resources_folder = BOMSEL_CONTENT_DIR;
  options.random_seed = 1;
  return options;
}

std::string Name(int copies, bool pointer) {
  return "drive/" + std::to_string(copies) + (pointer ? "/pointer" : "");
}

void BM_DriveFrame(benchmark::State& state) {
  const int copies = static_cast<int>(state.range(0));
  const bool pointer = state.range(1) != 0;
  // Copies of components that cannot be copied are logged; the frame is what is measured.
  engine::LogCapture log;
  app::Game game(Options());
  bench::AskNoServer();
  engine::Engine& engine = game.engine();
  game.Boot();
  while (Kelvo::SceneLoader::GetCurrentScene() != Kelvo::Scenes::MainMenu ||
         Kelvo::SceneLoader::IsLoadingLevel()) {
    engine.Tick(kFrame);
  }
  engine.scenes().LoadNow(engine.scenes().NameOfBuildIndex(kDrive));
  engine.RunFor(2, kFrame);
  const engine::Scene::Roots originals = engine.scenes().activeScene()->roots();
  for (int k = 1; k < copies; ++k) {
    for (const engine::GameObject* root : originals) {
      engine::GameObject* copy = engine::Instantiate(*root);
      copy->transform().localPosition.x += 100.0f * static_cast<float>(k);
    }
  }
  if (pointer)
    engine.input().PointerMove(engine::Input::kMousePointer, {960, 700});
  // A steady stretch of the drive: past the copies' Start and everything the drive does a first
  // time (its first coin row and missions, each sound's first play, each copy's first log line),
  // and ending well before the drive does, at 41 s.
  engine.RunFor(12, kFrame);
  const size_t objects = engine.world().objects().size();
  const int64_t before = bench::Allocations();
  const bench::CpuClock clock;
  for (auto _ : state)
    engine.Tick(kFrame);
  bench::ReportAllocations(state, before, "allocations_per_frame");
  const bench::Times frame = clock.Report(state);
  state.counters["objects"] = static_cast<double>(objects);
  if (engine.scenes().activeScene()->name() != "CarRideDrive") {
    state.SkipWithError("the drive ended while it was timed");
  } else {
    // The table's figures: the least frame of the repetitions, and the most allocations.
    const std::string name = Name(copies, pointer);
    bench::Keep(name, frame);
    bench::KeepMost(name + "/allocations", state.counters["allocations_per_frame"]);
    bench::Keep(name + "/objects", static_cast<double>(objects));
  }
  game.Quit();
}
BENCHMARK(BM_DriveFrame)
    ->ArgNames({"copies", "pointer"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({10, 1})
    ->Args({100, 1})
    ->Iterations(600)  // ten seconds of the drive, from 14 s to 24 s
    ->Repetitions(5)
    // The least of the runs: other work on a shared machine only ever slows a run.
    ->ComputeStatistics("min",
                        [](const std::vector<double>& v) {
                          return *std::min_element(v.begin(), v.end());
                        })
    ->ReportAggregatesOnly()
    ->Unit(benchmark::kMicrosecond);

// The goals, each figure the least frame of five repetitions, on the calling thread (the drive has
// no other): the resting pointer's frame against the frame without it, and the copies' frames
// against one copy's, with the most allocations a frame of any repetition.
std::vector<bench::Row> Table() {
  using bench::Us;
  constexpr double kPointerRatio = 1.2, kTenCopiesRatio = 12;
  std::vector<bench::Row> rows;
  const auto us = [](const bench::Times& t) { return t.thread_cpu_ms * 1e3; };
  const auto without = bench::KeptTimes(Name(1, false));
  const auto one = bench::KeptTimes(Name(1, true));
  if (without && one) {
    const double ratio = us(*one) / us(*without);
    rows.push_back(
        {"a frame of the drive with a resting pointer at most 1.2 × the same frame "
         "without one (`scaling_bench`, CPU, the least of five)",
         Us(us(*one)) + ", " + bench::Ratio(ratio), Us(us(*without)) + " without the pointer",
         bench::Met(ratio <= kPointerRatio)});
  }
  const auto ten = bench::KeptTimes(Name(10, true));
  const auto hundred = bench::KeptTimes(Name(100, true));
  if (one && ten) {
    const double ratio = us(*ten) / us(*one);
    double most_allocations = 0;
    for (int copies : {1, 10, 100})
      most_allocations =
          std::max(most_allocations, bench::Kept(Name(copies, true) + "/allocations").value_or(0));
    const auto objects = [](int copies) {
      return bench::Whole(bench::Kept(Name(copies, true) + "/objects").value_or(0));
    };
    std::string figure =
        "10 copies (" + objects(10) + " objects): " + Us(us(*ten)) + ", " + bench::Ratio(ratio);
    if (hundred)
      figure += "; 100 copies (" + objects(100) + " objects): " + Us(us(*hundred)) + ", " +
                bench::Ratio(us(*hundred) / us(*one));
    char allocations[64];
    std::snprintf(allocations, sizeof allocations, "; at most %.4g allocations a frame",
                  most_allocations);
    figure += allocations;
    rows.push_back(
        {"a level's objects copied 10 times: a frame at most 12 × the original, 0 "
         "allocations in a steady frame at every size (`scaling_bench`, the drive "
         "with the pointer resting, CPU, the least of five)",
         figure, "one copy (" + objects(1) + " objects): " + Us(us(*one)),
         bench::Met(ratio <= kTenCopiesRatio && most_allocations == 0)});
  }
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunThenPrintTable(argc, argv, Table);
}
