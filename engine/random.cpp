#include "engine/math/random.h"

#include <chrono>

#include "engine/current.h"

namespace engine {
namespace {

uint32_t SeedFromDeviceAndClock() {
  // Some devices give a fixed sequence from random_device; the clock tells runs apart there.
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  return std::random_device{}() ^ static_cast<uint32_t>(ticks) ^
         static_cast<uint32_t>(static_cast<uint64_t>(ticks) >> 32);
}

RandomSource& Source() {
  if (Current<RandomSource>::Exists())
    return RandomSource::Current();
  static RandomSource without_engine;
  return without_engine;
}

}  // namespace

RandomSource::RandomSource(std::optional<uint32_t> seed)
    : generator_(seed ? *seed : SeedFromDeviceAndClock()) {}

int RandomSource::Range(int min, int max_exclusive) {
  if (max_exclusive <= min)
    return min;
  return std::uniform_int_distribution<int>(min, max_exclusive - 1)(generator_);
}

float RandomSource::Value() {
  // The top 24 bits fill a float's mantissa exactly, so 1 is never reached.
  return static_cast<float>(generator_() >> 8) * (1.0f / 16777216.0f);
}

void Random::InitState(uint32_t seed) {
  Source().Seed(seed);
}

int Random::Range(int min, int max_exclusive) {
  return Source().Range(min, max_exclusive);
}

float Random::Value() {
  return Source().Value();
}

}  // namespace engine
