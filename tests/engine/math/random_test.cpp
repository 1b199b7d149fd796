#include "engine/math/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/engine.h"

namespace engine::testing {
namespace {

std::vector<int> Draw(int count) {
  std::vector<int> numbers;
  for (int i = 0; i < count; ++i)
    numbers.push_back(Random::Range(0, 1000));
  return numbers;
}

// Every byte asked for is filled, and each fill is new: the chance that eight bytes come out
// zero, or that two fills of 64 agree, is nil.
TEST(Random, FillFromDeviceFillsEveryByteAnew) {
  std::array<uint8_t, 64> first{}, second{};
  FillFromDevice(first);
  FillFromDevice(second);
  EXPECT_NE(first, second);
  for (const auto* bytes : {&first, &second}) {
    const std::array<uint8_t, 8> zeros{};
    EXPECT_FALSE(std::equal(zeros.begin(), zeros.end(), bytes->end() - 8)) << "the last bytes";
  }
}

TEST(Random, TheSameSeedRepeatsTheNumbers) {
  Random::InitState(7);
  const std::vector<int> first = Draw(20);
  Random::InitState(7);
  EXPECT_EQ(Draw(20), first);
  Random::InitState(8);
  EXPECT_NE(Draw(20), first);
}

TEST(Random, RangeStaysInsideAndReachesBothEnds) {
  Random::InitState(1);
  bool saw_min = false, saw_last = false;
  for (int i = 0; i < 1000; ++i) {
    const int n = Random::Range(-2, 3);
    ASSERT_GE(n, -2);
    ASSERT_LT(n, 3);
    saw_min |= n == -2;
    saw_last |= n == 2;
  }
  EXPECT_TRUE(saw_min && saw_last);
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 1), 5);
}

TEST(Random, ValueIsBelowOne) {
  Random::InitState(3);
  for (int i = 0; i < 10000; ++i) {
    const float v = Random::Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
  }
}

// The static calls reach the running engine's source, which its options seed.
TEST(Random, InitStateReseedsTheRunningEnginesSource) {
  auto engine = std::make_unique<Engine>();
  Random::InitState(7);
  const std::vector<int> seven = Draw(8);
  engine.reset();

  EngineOptions options;
  options.random_seed = 7;
  engine = std::make_unique<Engine>(options);
  EXPECT_EQ(Draw(8), seven);
  Random::InitState(7);
  EXPECT_EQ(Draw(8), seven);
}

}  // namespace
}  // namespace engine::testing
