// Counts the heap allocations of a benchmark program: its global operator new counts each one.
//
//   const int64_t before = bench::Allocations();
//   for (auto _ : state) engine.Tick(1.0 / 60);
//   bench::ReportAllocations(state, before, "allocations_per_frame");
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

// Allocations since the program started.
int64_t Allocations();

// Sets counter `name` to the allocations since `before`, per iteration times `per_iteration`.
inline void ReportAllocations(benchmark::State& state, int64_t before, const char* name,
                              int64_t per_iteration = 1) {
  const double count = static_cast<double>(Allocations() - before);
  state.counters[name] =
      count / static_cast<double>(state.iterations() * static_cast<int64_t>(per_iteration));
}

}  // namespace bench
