/*
 * Measures wall and CPU time an iteration, keeps figures by name in one map for the whole process,
 * and prints table rows made from them. A CpuClock holds the three readings taken at its making;
 * Runs starts a fresh one after each run and holds the least times, which KeepLeastRun copies to
 * the counters and the map. RunThenPrintTable calls the table function only after the benchmarks
 * have run, when Kept and KeptTimes can find their figures. The map has no lock, so figures are to
 * be kept from one thread at a time.
 */
#include "bench/support/figures.h"

#include <time.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

namespace bench {
namespace {

double Now(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Built at the first call, so it is ready whatever the order in which static objects are
// initialized.
std::map<std::string, double>& Figures() {
  static std::map<std::string, double> figures;
  return figures;
}

std::string Line(const Row& row) {
  return "| " + row.goal + " | " + row.figure + " | " + row.floor + " | " + row.met + " |\n";
}

std::string ThreeFigures(double value, const char* unit) {
  char text[32];
  std::snprintf(text, sizeof text,
                value >= 100  ? "%.0f %s"
                : value >= 10 ? "%.1f %s"
                              : "%.2f %s",
                value, unit);
  return text;
}

constexpr const char* kHeader = "| goal | figure | floor | met |\n| --- | --- | --- | --- |\n";

}  // namespace

CpuClock::CpuClock()
    : start_{Now(CLOCK_MONOTONIC), Now(CLOCK_THREAD_CPUTIME_ID), Now(CLOCK_PROCESS_CPUTIME_ID)} {}

// Must be called on the thread that made the clock: the thread reading is the calling thread's,
// and the difference of two threads' readings means nothing. A count of zero or less is taken as
// one, which avoids dividing by zero.
Times CpuClock::Elapsed(double iterations) const {
  const double n = iterations > 0 ? iterations : 1;
  return {(Now(CLOCK_MONOTONIC) - start_.wall_ms) / n,
          (Now(CLOCK_THREAD_CPUTIME_ID) - start_.thread_cpu_ms) / n,
          (Now(CLOCK_PROCESS_CPUTIME_ID) - start_.process_cpu_ms) / n};
}

Times CpuClock::Report(benchmark::State& state) const {
  const Times each = Elapsed(static_cast<double>(state.iterations()));
  state.counters["process_cpu_ms"] = each.process_cpu_ms;
  state.counters["thread_cpu_ms"] = each.thread_cpu_ms;
  return each;
}

// FiveRuns<30> asks for 150 iterations, so a run is 150 / 5 = 30 of them. Below five iterations
// the quotient is 0 and a run is one iteration.
Runs::Runs(const benchmark::State& state)
    : per_run_(std::max<int64_t>(1, static_cast<int64_t>(state.max_iterations) / kRuns)) {}

void Runs::Count() {
  if (++counted_ < per_run_)
    return;
  const Times run = clock_.Elapsed(static_cast<double>(per_run_));
  if (!least_) {
    least_ = run;
  } else {
    // The three times may come from different runs: 10 ms wall with 8 ms CPU, then 12 with 7,
    // leave 10 and 7.
    least_->wall_ms = std::min(least_->wall_ms, run.wall_ms);
    least_->thread_cpu_ms = std::min(least_->thread_cpu_ms, run.thread_cpu_ms);
    least_->process_cpu_ms = std::min(least_->process_cpu_ms, run.process_cpu_ms);
  }
  counted_ = 0;
  // Restarted last, so the comparing above is not counted in the next run.
  clock_ = CpuClock();
}

void KeepLeastRun(benchmark::State& state, const std::string& name, const Runs& runs) {
  const std::optional<Times> least = runs.Least();
  if (!least)
    return;
  state.counters["least_wall_ms"] = least->wall_ms;
  state.counters["least_thread_cpu_ms"] = least->thread_cpu_ms;
  state.counters["least_process_cpu_ms"] = least->process_cpu_ms;
  Keep(name, *least);
}

void Keep(const std::string& name, double value) {
  // try_emplace leaves a kept figure alone and stores the first one as it is; starting from 0
  // instead, no positive time could ever be the least.
  auto [it, is_new] = Figures().try_emplace(name, value);
  if (!is_new && value < it->second)
    it->second = value;
}

void KeepMost(const std::string& name, double value) {
  auto [it, is_new] = Figures().try_emplace(name, value);
  if (!is_new && value > it->second)
    it->second = value;
}

void Set(const std::string& name, double value) {
  Figures()[name] = value;
}

std::optional<double> Kept(const std::string& name) {
  const auto it = Figures().find(name);
  if (it == Figures().end())
    return std::nullopt;
  return it->second;
}

void Keep(const std::string& name, const Times& each) {
  Keep(name + "/wall_ms", each.wall_ms);
  Keep(name + "/thread_cpu_ms", each.thread_cpu_ms);
  Keep(name + "/process_cpu_ms", each.process_cpu_ms);
}

std::optional<Times> KeptTimes(const std::string& name) {
  const auto wall = Kept(name + "/wall_ms");
  const auto thread = Kept(name + "/thread_cpu_ms");
  const auto process = Kept(name + "/process_cpu_ms");
  // All three or nothing, so that a row is never made from a partly kept set.
  if (!wall || !thread || !process)
    return std::nullopt;
  return Times{*wall, *thread, *process};
}

void PrintTable(const std::vector<Row>& rows) {
  if (rows.empty())
    return;
  std::string lines;
  for (const Row& row : rows)
    lines += Line(row);
  std::cout << "\n" << kHeader << lines << std::flush;
  const char* file = std::getenv("BOMSEL_BENCH_TABLE");
  if (!file || !*file)
    return;
  std::error_code ignored;
  // Asked before the stream is opened, as opening for append creates the file. An empty file
  // counts as new and gets the header too.
  const bool is_new =
      !std::filesystem::exists(file, ignored) || std::filesystem::file_size(file, ignored) == 0;
  std::ofstream out(file, std::ios::app);
  out << (is_new ? kHeader : "") << lines;
  if (!out)
    std::cerr << "BOMSEL_BENCH_TABLE: cannot write " << file << "\n";
}

int RunThenPrintTable(int argc, char** argv, std::vector<Row> (*table)()) {
  // Initialize takes the library's own flags out of argv, so whatever is left after the program's
  // name is unknown and ends the program with 1.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintTable(table());
  return 0;
}

std::string Ms(double ms) {
  return ThreeFigures(ms, "ms");
}

std::string Us(double us) {
  return ThreeFigures(us, "µs");
}

std::string Ns(double ns) {
  return ThreeFigures(ns, "ns");
}

std::string Whole(double value) {
  const std::string digits =
      std::to_string(static_cast<int64_t>(value < 0 ? -value + 0.5 : value + 0.5));
  std::string out = value < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before a digit when the digits from it to the end are a multiple of three: in
    // 10906 that is at i = 2, with 3 left, giving 10,906. The test i > 0 keeps 906 from starting
    // with one.
    if (i > 0 && (digits.size() - i) % 3 == 0)
      out += ',';
    out += digits[i];
  }
  return out;
}

std::string Ratio(double ratio) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f ×", ratio);
  return text;
}

}  // namespace bench
