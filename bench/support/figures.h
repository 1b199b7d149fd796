// What a benchmark program measures for its table of goals: the CPU time of the whole process
// (every thread) beside the calling thread's, the least figure of the runs, and the table's rows.
//
//   const bench::CpuClock clock;  // just before the timed loop
//   bench::Runs runs(state);
//   for (auto _ : state) { ...; runs.Count(); }
//   clock.Report(state);  // counters process_cpu_ms, thread_cpu_ms: the mean iteration
//   bench::KeepLeastRun(state, "screenshot", runs);  // BENCHMARK(...)->Apply(FiveRuns<30>)
//   ...
//   std::vector<bench::Row> Table() {  // from the figures kept by the benchmarks
//     if (auto shot = bench::KeptTimes("screenshot"))
//       return {{"a screenshot under 30 ms", bench::Ms(shot->process_cpu_ms), "30 ms",
//                bench::Met(shot->process_cpu_ms < 30)}};
//     return {};
//   }
//   int main(int argc, char** argv) { return bench::RunThenPrintTable(argc, argv, Table); }
//
// The table is printed as markdown rows, `| goal | figure | floor | met |`, after the programs'
// own output, and appended to the file named by BOMSEL_BENCH_TABLE when it is set (the header
// only when the file is new), so that running every benchmark with the same file set writes one
// table for all of them.
#pragma once

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

namespace bench {

// Milliseconds an iteration.
struct Times {
  double wall_ms = 0, thread_cpu_ms = 0, process_cpu_ms = 0;
};

// The clocks at its making; Report gives the time since then an iteration, and sets the counters
// `process_cpu_ms` (every thread of the process) and `thread_cpu_ms` (the calling thread's).
class CpuClock {
 public:
  CpuClock();
  Times Report(benchmark::State& state) const;
  // The time since its making, an iteration of `iterations`.
  Times Elapsed(double iterations) const;

 private:
  Times start_;
};

// A benchmark's figure is the least of kRuns runs (other work on a shared machine only ever slows
// a run), counted inside one run of the benchmark library's, FiveRuns of `per_run` iterations
// each: the library's own repetitions end the program when one of them fails to set up (a
// window not opening on a loaded machine) and leaves their counts unequal. The library's Time
// and CPU are the mean iteration of all the runs.
constexpr int kRuns = 5;
template <int per_run>
void FiveRuns(benchmark::internal::Benchmark* b) {
  b->Iterations(int64_t{kRuns} * per_run);
}

// The runs of a benchmark: Count after each iteration; every kRuns-th of the iterations closes a
// run.
class Runs {
 public:
  explicit Runs(const benchmark::State& state);
  void Count();
  // The least run's times, an iteration, each time on its own; none before a run is whole.
  std::optional<Times> Least() const { return least_; }

 private:
  int64_t per_run_, counted_ = 0;
  CpuClock clock_;
  std::optional<Times> least_;
};

// Sets the counters least_wall_ms, least_thread_cpu_ms and least_process_cpu_ms, and keeps the
// least run's times as `name` (below).
void KeepLeastRun(benchmark::State& state, const std::string& name, const Runs& runs);

// Keeps `value` as the figure `name`, or the figure kept before when that is less: on a shared
// machine other work only ever slows a run, so the least of the runs is the truest.
void Keep(const std::string& name, double value);
// Keeps the most instead, for a count that must stay at its bound in every run (allocations).
void KeepMost(const std::string& name, double value);
// Keeps `value` whatever was kept before: for a benchmark the library runs several times to
// choose its count, the last run is the one it reports.
void Set(const std::string& name, double value);
std::optional<double> Kept(const std::string& name);
// The same for each of the three times, as `name`/wall_ms, /thread_cpu_ms and /process_cpu_ms.
void Keep(const std::string& name, const Times& each);
std::optional<Times> KeptTimes(const std::string& name);

// A row of the table: a goal (or what is measured), its figure, its floor or bound, and whether
// it is met ("yes", "no", or empty for a figure without a goal).
struct Row {
  std::string goal, figure, floor, met;
};
void PrintTable(const std::vector<Row>& rows);
// A benchmark program's main: runs its benchmarks as BENCHMARK_MAIN does, then prints the rows
// `table` makes of the figures kept.
int RunThenPrintTable(int argc, char** argv, std::vector<Row> (*table)());

// "8.61 ms", "12.3 ms", "143 ms": three figures at most.
std::string Ms(double ms);
// The same in microseconds, "1.07 µs", and nanoseconds, "147 ns".
std::string Us(double us);
std::string Ns(double ns);
// A whole number with its thousands marked, "10,906".
std::string Whole(double value);
// "0.48 ×".
std::string Ratio(double ratio);
// "yes" or "no".
inline std::string Met(bool met) {
  return met ? "yes" : "no";
}

}  // namespace bench
