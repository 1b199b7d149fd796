#include "engine/math/random.h"

#include <sys/random.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "engine/current.h"

namespace engine {
namespace {

uint32_t SeedFromDeviceAndClock() {
  // Some devices give a fixed sequence from their source; the clock tells runs apart there.
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  uint8_t bytes[sizeof(uint32_t)];
  FillFromDevice(bytes);
  uint32_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word ^ static_cast<uint32_t>(ticks) ^
         static_cast<uint32_t>(static_cast<uint64_t>(ticks) >> 32);
}

RandomSource& Source() {
  if (Current<RandomSource>::Exists())
    return RandomSource::Current();
  static RandomSource without_engine;
  return without_engine;
}

}  // namespace

void FillFromDevice(std::span<uint8_t> bytes) {
  // The kernel's source, asked directly: std::random_device first asks the processor what it
  // offers, which a virtual machine answers slowly, at every start.
  size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got > 0)
      filled += static_cast<size_t>(got);
    else if (got == 0 || errno != EINTR)
      break;
  }
  if (filled == bytes.size())
    return;
  std::random_device device;
  for (; filled < bytes.size(); ++filled)
    bytes[filled] = static_cast<uint8_t>(device());
}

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
