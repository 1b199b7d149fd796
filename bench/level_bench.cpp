// Every level's scripted run played as a person's `bomsel --script` plays it: a process of its own
// with the store on disk, the scripted taps and drags, and the pointer resting where the last one
// left it; the scripts' pictures are left out. Beside each, in the same iteration, the same
// program started, booted and quit at once (`--seconds 0`), so what the level costs is the
// difference.
//
// Counters, in CPU time of the child processes (user and system). A short level costs a few
// milliseconds beside the few of a boot and quit (boot_bench), and on a shared machine a process's
// time drifts by several milliseconds from one minute to the next, so each iteration runs the two
// side by side (in turn first) and the level's cost is the median of the iterations' differences:
//   play_ms         the level: the median of (whole process - boot and quit) over the iterations
//   times_real_time game seconds per CPU second of play_ms (the goal: at least 5,000)
//   process_ms      the whole process (start, boot, play, quit), the least of the iterations
//   boot_quit_ms    the `--seconds 0` process, the least of the iterations
//   least_times_real_time  game seconds per CPU second of the difference of those two least
//                   figures, as an earlier version of this benchmark counted
//   game_seconds    the game time the script plays
// The benchmark keeps itself and so its children on the processor it started on: the two
// processes of an iteration then meet the same processor and its caches.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "bench/support/child_process.h"
#include "bench/support/level_scripts.h"

namespace {

namespace fs = std::filesystem;

using bench::ChildRun;
using bench::RunBomsel;

// The virtual time of the run's last log line ("[   74.001] INFO Bomsel: quit ...").
std::optional<double> LastLogTime(const std::string& output) {
  const size_t quit = output.rfind("Bomsel: quit after");
  if (quit == std::string::npos)
    return std::nullopt;
  const size_t open = output.rfind('[', quit);
  if (open == std::string::npos)
    return std::nullopt;
  return std::stod(output.substr(open + 1));
}

void PlayLevel(benchmark::State& state, const std::string& script_name) {
  const fs::path folder =
      fs::temp_directory_path() / ("bomsel_level_bench_" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  // The script as it is, but for its pictures.
  const std::optional<std::string> text = bench::ScriptWithoutPictures(script_name);
  if (!text) {
    state.SkipWithError(("cannot read " + script_name).c_str());
    return;
  }
  const fs::path script = folder / script_name;
  std::ofstream(script) << *text;
  double process = 1e9, boot_quit = 1e9, game_seconds = 0;
  std::vector<double> differences;
  for (auto _ : state) {
    // Each run starts from an empty store on disk, as a first start does.
    fs::remove_all(folder / "play");
    fs::remove_all(folder / "zero");
    auto run_play = [&] {
      return RunBomsel({"--script", script.string(), "--data", (folder / "play").string()},
                       folder / "play.log");
    };
    auto run_zero = [&] {
      return RunBomsel({"--seconds", "0", "--data", (folder / "zero").string()},
                       folder / "zero.log");
    };
    const bool play_first = differences.size() % 2 == 0;
    ChildRun play, zero;
    if (play_first) {
      play = run_play();
      zero = run_zero();
    } else {
      zero = run_zero();
      play = run_play();
    }
    const std::optional<double> played = LastLogTime(play.output);
    if (!play.ok || !zero.ok || !played) {
      state.SkipWithError(
          (script_name + ": the run failed; see " + (folder / "play.log").string()).c_str());
      return;
    }
    process = std::min(process, play.cpu_seconds);
    boot_quit = std::min(boot_quit, zero.cpu_seconds);
    differences.push_back(play.cpu_seconds - zero.cpu_seconds);
    game_seconds = *played;
  }
  fs::remove_all(folder);
  const double median = bench::Median(differences);
  state.counters["play_ms"] = median * 1e3;
  state.counters["times_real_time"] = median > 0 ? game_seconds / median : 0;
  state.counters["process_ms"] = process * 1e3;
  state.counters["boot_quit_ms"] = boot_quit * 1e3;
  state.counters["least_times_real_time"] =
      process > boot_quit ? game_seconds / (process - boot_quit) : 0;
  state.counters["game_seconds"] = game_seconds;
}

const int kRegistered = [] {
  bench::PinToThisProcessor();
  for (const char* level : bench::kLevelScripts) {
    benchmark::RegisterBenchmark((std::string("BM_Level/") + level).c_str(),
                                 [level](benchmark::State& state) { PlayLevel(state, level); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(40)
        ->UseRealTime();
  }
  return 0;
}();

}  // namespace

BENCHMARK_MAIN();
