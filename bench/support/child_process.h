// Programs run as processes of their own, for the benchmarks that measure the game as a person
// starts it: each run's CPU time, user and system, as the kernel counts it when the process ends
// (with any children it waited for), and what it wrote.
//
//   bench::PinToThisProcessor();   // a run's processes then meet the same processor and caches
//   bench::ChildRun run = bench::RunBomsel({"--seconds", "0", "--data", folder}, folder / "log");
//   state.counters["ms"] = run.cpu_seconds * 1e3;
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

struct ChildRun {
  double cpu_seconds = 0;
  std::string output;  // standard output and standard error together
  bool ok = false;     // started and exited with status 0
};

// Runs `argv` (argv[0] the program's path, or a name looked up on PATH) with its output to the
// file `log`, and waits for it.
ChildRun RunChild(std::vector<std::string> argv, const std::filesystem::path& log);

// Runs the game with `args` and the packaged resources: this build's bomsel, or another build's
// named by BOMSEL_PROGRAM in the environment, to set two builds side by side.
ChildRun RunBomsel(const std::vector<std::string>& args, const std::filesystem::path& log);

// Keeps the benchmark, and so the children it starts, on the processor it runs on now.
void PinToThisProcessor();

// The middle of `values`, the mean of the two middle ones for an even count; 0 for none.
double Median(std::vector<double> values);

}  // namespace bench
