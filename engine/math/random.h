// Chance for game code (shuffles, picks): the running engine's random source.
//
// The engine owns its source, seeded from EngineOptions::random_seed, so a run with a given seed
// repeats its draws exactly and a new engine never continues the last one's sequence; without a
// seed it is seeded from the device and the clock. Random's static calls are the game's way in;
// with no engine running (a helper tested alone) they draw from a source of their own.
//
//   engine::Random::InitState(42);
//   int j = engine::Random::Range(0, 10);   // 0 .. 9
//   float chance = engine::Random::Value();  // [0, 1)
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <span>

#include "engine/current.h"

namespace engine {

class RandomSource {
 public:
  // The running engine's RandomSource.
  static RandomSource& Current() { return engine::Current<RandomSource>::Get(); }
  // Seeded from `seed`, or from the device and the clock without one.
  explicit RandomSource(std::optional<uint32_t> seed = std::nullopt);

  // Restarts the sequence from `seed`, so the numbers that follow repeat.
  void Seed(uint32_t seed) { generator_.seed(seed); }
  // A whole number from `min` up to but not including `max_exclusive`; `min` when the range is
  // empty.
  int Range(int min, int max_exclusive);
  // A number from 0 up to but not including 1.
  float Value();

 private:
  std::mt19937 generator_;
};

// Fills `bytes` from the system's entropy source: for what no two installations may share, and
// for seeds.
void FillFromDevice(std::span<uint8_t> bytes);

// The running engine's source, as RandomSource's calls.
struct Random {
  static void InitState(uint32_t seed);
  static int Range(int min, int max_exclusive);
  static float Value();
};

}  // namespace engine
