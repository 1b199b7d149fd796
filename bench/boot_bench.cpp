// The game started and quit at once (`bomsel --seconds 0`), as every scripted run, every process
// of the crash test and every level benchmark's floor starts it: a process of its own with a
// fresh store on disk. The goal: at most 10 ms of CPU.
//
// Beside it in each iteration, in turn first, its floors: the same program asked for its help
// (`--help`: the process, the dynamic linker and the program's own start, but no game), and an
// empty process (`/bin/true`: what any process costs this machine).
//
// Counters, in CPU time of the child processes (user and system, their own children counted),
// each the median of the iterations:
//   boot_quit_ms    `bomsel --seconds 0`
//   goal_ms         10
//   help_ms         `bomsel --help`
//   empty_ms        `/bin/true`
// The benchmark keeps itself and so its children on the processor it started on.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/support/child_process.h"
#include "bench/support/figures.h"

namespace {

namespace fs = std::filesystem;

constexpr double kGoalMs = 10;

// The medians of the last run, for the table of goals.
struct Medians {
  double boot_quit_ms = 0, help_ms = 0, empty_ms = 0;
};
std::optional<Medians>& Kept() {
  static std::optional<Medians> kept;
  return kept;
}

void BM_BootAndQuit(benchmark::State& state) {
  const fs::path folder =
      fs::temp_directory_path() / ("bomsel_boot_bench_" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path log = folder / "run.log";
  std::vector<double> boot_quit, help, empty;
  for (auto _ : state) {
    // Each boot starts from an empty store on disk, as a first start does.
    fs::remove_all(folder / "data");
    const std::vector<std::string> boot = {"--seconds", "0", "--data", (folder / "data").string()};
    // Each of the three in turn first, so that none always finds the caches as another left them.
    bench::ChildRun runs[3];
    for (size_t i = 0; i < 3; ++i) {
      const size_t which = (boot_quit.size() + i) % 3;
      runs[which] = which == 0   ? bench::RunBomsel(boot, log)
                    : which == 1 ? bench::RunBomsel({"--help"}, log)
                                 : bench::RunChild({"/bin/true"}, log);
    }
    if (!runs[0].ok || !runs[1].ok || !runs[2].ok) {
      state.SkipWithError(("a run failed; see " + log.string()).c_str());
      return;
    }
    boot_quit.push_back(runs[0].cpu_seconds);
    help.push_back(runs[1].cpu_seconds);
    empty.push_back(runs[2].cpu_seconds);
  }
  fs::remove_all(folder);
  state.counters["boot_quit_ms"] = bench::Median(boot_quit) * 1e3;
  state.counters["goal_ms"] = kGoalMs;
  state.counters["help_ms"] = bench::Median(help) * 1e3;
  state.counters["empty_ms"] = bench::Median(empty) * 1e3;
  Kept() = Medians{state.counters["boot_quit_ms"], state.counters["help_ms"],
                   state.counters["empty_ms"]};
}

std::vector<bench::Row> Table() {
  if (!Kept())
    return {};
  const Medians& m = *Kept();
  return {
      {"a boot and quit (`bomsel --seconds 0`, a fresh store) in at most 10 ms of CPU, user "
       "and system (`boot_bench`, the median of 200)",
       bench::Ms(m.boot_quit_ms),
       "`bomsel --help` " + bench::Ms(m.help_ms) + ", `/bin/true` " + bench::Ms(m.empty_ms),
       bench::Met(m.boot_quit_ms <= kGoalMs)}};
}

const int kRegistered = [] {
  bench::PinToThisProcessor();
  benchmark::RegisterBenchmark("BM_BootAndQuit", BM_BootAndQuit)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(200)
      ->UseRealTime();
  return 0;
}();

}  // namespace

int main(int argc, char** argv) {
  return bench::RunThenPrintTable(argc, argv, Table);
}
