// The engine's one shared random generator, for game code that needs chance (shuffles, picks).
//
// Seeded from the device at first use; tests and scripted runs seed it to repeat a run exactly.
//
//   engine::Random::InitState(42);
//   int j = engine::Random::Range(0, 10);   // 0 .. 9
//   float chance = engine::Random::Value();  // [0, 1)
#pragma once

#include <cstdint>

namespace engine {

struct Random {
  // Restarts the generator from `seed`, so the numbers that follow repeat.
  static void InitState(uint32_t seed);
  // A whole number from `min` up to but not including `max_exclusive`; `min` when the range is
  // empty.
  static int Range(int min, int max_exclusive);
  // A number from 0 up to but not including 1.
  static float Value();
};

}  // namespace engine
