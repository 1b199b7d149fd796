// The heap allocations of each frame of every level's scripted run, played in this process as
// `bomsel --script` plays it (the store on disk, the screenshots left out), and how many fall in
// steady frames: frames in which no object was made or destroyed, no scene changed, nothing was
// logged, no sound began and the pointer neither moved nor pressed, so that the level only played
// on (characters walking, clips and sounds running, the pointer resting). The goal: no allocation
// in a steady frame.
//
// A frame with a scene switch under way, at its start or its end, changes the scene even when
// nothing else shows it yet (the fade runs, the next scene's texts and offers are made ready): such
// frames are counted apart as switch frames, never as steady ones.
//
// Counters (of one playthrough; each iteration plays the level again from a fresh store):
//   frames                  the frames played
//   steady_frames           of them, the steady ones
//   steady_allocations      allocations in all steady frames together (the goal: 0)
//   steady_frames_allocating  steady frames with at least one allocation
//   switch_frames           frames that would be steady but for a scene switch under way
//   switch_allocations      allocations in all switch frames together
//   switch_frames_allocating  switch frames with at least one allocation
//   allocations_per_frame   over all frames, for comparison
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/script.h"
#include "bench/support/allocation_counter.h"
#include "bench/support/level_scripts.h"
#include "bench/support/no_servers.h"
#include "engine/audio/audio_system.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/scene.h"
#include "engine/objects/world.h"
#include "framework/scene_management/scene_loader_base.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// Counts the log's entries without keeping them.
class LogCounter final : public engine::LogSink {
 public:
  LogCounter() { engine::Log::AddSink(this); }
  ~LogCounter() override { engine::Log::RemoveSink(this); }
  void Write(const engine::LogEntry&) override { ++count; }
  int64_t count = 0;
};

// What stood at one frame's Update of the recorder.
struct FrameMark {
  int64_t allocations;
  int64_t log_entries;
  size_t objects;
  const engine::Scene* scene;
  int64_t clips_begun;
  engine::Vector2 pointer;
  bool pressed;
  bool switching;

  // Whether nothing of the game's own changed from `other` to this.
  bool SameAs(const FrameMark& other) const {
    return log_entries == other.log_entries && objects == other.objects && scene == other.scene &&
           clips_begun == other.clips_begun && pointer == other.pointer && pressed == other.pressed;
  }
};

// Kept across scene loads; notes each frame's mark into room made beforehand, so that noting
// allocates nothing.
class FrameRecorder : public engine::Component {
 public:
  void Update() override {
    if (marks->size() < marks->capacity()) {
      const engine::Input& input = engine::Input::Current();
      marks->push_back({bench::Allocations(), log->count, engine::World::Current().objects().size(),
                        engine::SceneManager::Current().activeScene(),
                        engine::AudioSystem::Current().clipHistory().total(), input.mousePosition(),
                        input.GetMouseButton(0),
                        Kelvo::SceneManagement::SceneLoaderBase::IsLoadingLevel()});
    }
  }
  std::vector<FrameMark>* marks = nullptr;
  const LogCounter* log = nullptr;
};

engine::EngineOptions Options() {
  return bench::StoreOnDisk("frame_allocations_bench");
}

void PlayLevel(benchmark::State& state, const std::string& script_name) {
  const auto script = bench::LoadScriptWithoutPictures(script_name);
  if (!script) {
    state.SkipWithError(("cannot read " + script_name).c_str());
    return;
  }
  std::vector<FrameMark> marks;
  for (auto _ : state) {
    engine::LogCapture log;
    LogCounter counter;
    marks.clear();
    marks.reserve(100'000);
    app::Game game(Options());
    bench::AskNoServer();
    game.Boot();
    engine::GameObject* recorder = engine::GameObject::Create("FrameRecorder");
    engine::DontDestroyOnLoad(recorder);
    auto* recording = recorder->AddComponent<FrameRecorder>();
    recording->marks = &marks;
    recording->log = &counter;
    const app::ScriptOutcome outcome = app::RunScript(*script, game.engine(), log, kFrame);
    game.Quit();
    if (outcome.failures > 0) {
      state.SkipWithError(outcome.messages.front().c_str());
      return;
    }
  }
  // Quiet frames (nothing of the game's own changed), parted by whether a switch was under way.
  struct Tally {
    int64_t frames = 0, allocations = 0, allocating = 0;
  } steady, switching;
  for (size_t i = 1; i < marks.size(); ++i) {
    const FrameMark& a = marks[i - 1];
    const FrameMark& b = marks[i];
    if (!b.SameAs(a))
      continue;
    Tally& tally = a.switching || b.switching ? switching : steady;
    const int64_t made = b.allocations - a.allocations;
    ++tally.frames;
    tally.allocations += made;
    tally.allocating += made > 0 ? 1 : 0;
  }
  const double frames = static_cast<double>(marks.size());
  state.counters["frames"] = frames;
  state.counters["steady_frames"] = static_cast<double>(steady.frames);
  state.counters["steady_allocations"] = static_cast<double>(steady.allocations);
  state.counters["steady_frames_allocating"] = static_cast<double>(steady.allocating);
  state.counters["switch_frames"] = static_cast<double>(switching.frames);
  state.counters["switch_allocations"] = static_cast<double>(switching.allocations);
  state.counters["switch_frames_allocating"] = static_cast<double>(switching.allocating);
  state.counters["allocations_per_frame"] =
      marks.size() > 1
          ? static_cast<double>(marks.back().allocations - marks.front().allocations) / (frames - 1)
          : 0;
}

const int kRegistered = [] {
  for (const char* level : bench::kLevelScripts) {
    benchmark::RegisterBenchmark((std::string("BM_FrameAllocations/") + level).c_str(),
                                 [level](benchmark::State& state) { PlayLevel(state, level); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  return 0;
}();

}  // namespace

BENCHMARK_MAIN();
