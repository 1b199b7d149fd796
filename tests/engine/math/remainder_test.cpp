#include "engine/math/remainder.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace engine {
namespace {

bool SameBits(double a, double b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b) ||
         (std::isnan(a) && std::isnan(b));
}

TEST(Remainder, IsStdFmodToTheBit) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
  constexpr double kTiny = std::numeric_limits<double>::denorm_min();
  const double cases[][2] = {
      {12.5, 1.2},
      {2.4, 1.2},
      {1.2, 1.2},
      {1.1, 1.2},
      {0, 1.2},
      {4095.9, 1},
      {4096, 1},
      {4097.5, 1},
      {1e300, 3},
      {-12.5, 1.2},
      {12.5, -1.2},
      {kInf, 1},
      {1, kInf},
      {kNan, 1},
      {1, kNan},
      {1, 0},
      {kTiny * 7, kTiny * 2},
      {1e-300, 3e-308},
      {0.3, 0.1},
      {59.983333, 1.0 / 3},
  };
  for (const auto& c : cases)
    EXPECT_TRUE(SameBits(Remainder(c[0], c[1]), std::fmod(c[0], c[1])))
        << c[0] << " % " << c[1] << ": " << Remainder(c[0], c[1]) << " against "
        << std::fmod(c[0], c[1]);
  // Clip times: a frame's time in seconds against lengths of a few frames to a few seconds,
  // quotients up to the fallback's edge and past it.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> length(1.0 / 60, 8), quotient(0, 8000);
  std::uniform_int_distribution<int64_t> microseconds(0, int64_t{3600} * 1000000);
  for (int i = 0; i < 200000; ++i) {
    const double y = length(random);
    for (const double x : {quotient(random) * y, static_cast<double>(microseconds(random)) / 1e6})
      ASSERT_TRUE(SameBits(Remainder(x, y), std::fmod(x, y))) << x << " % " << y;
  }
}

}  // namespace
}  // namespace engine
