#include "engine/random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

}  // namespace

void Random::InitState(uint32_t seed) {
  Generator().seed(seed);
}

int Random::Range(int min, int max_exclusive) {
  if (max_exclusive <= min)
    return min;
  return std::uniform_int_distribution<int>(min, max_exclusive - 1)(Generator());
}

float Random::Value() {
  // The top 24 bits fill a float's mantissa exactly, so 1 is never reached.
  return static_cast<float>(Generator()() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace engine
