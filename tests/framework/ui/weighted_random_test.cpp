/*
 * Checks the weighted choice of an index: weights become running shares, a search finds the first
 * share not below a number, and random draws return an index, or -1 when nothing can be drawn.
 * Each row of the two tables becomes a test of its own. Tests that draw seed the engine's shared
 * generator first, so earlier tests cannot change their outcome.
 */
#include "framework/ui/weighted_random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <ostream>
#include <string>
#include <vector>

#include "engine/math/random.h"

namespace Kelvo::UiTests {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::IsEmpty;

TEST(WeightedRandomTest, LookupsAreRunningSharesRisingToOne) {
  EXPECT_THAT(WeightedRandom::CalcLookups(std::vector<float>{1, 3}),
              ElementsAre(FloatEq(0.25f), FloatEq(1.0f)));
  // The running sums are 2, 2 and 4 out of 4. A zero weight after a positive one repeats the share
  // before it, so a search for the first share not below the needle never stops there.
  EXPECT_THAT(WeightedRandom::CalcLookups(std::vector<float>{2, 0, 2}),
              ElementsAre(FloatEq(0.5f), FloatEq(0.5f), FloatEq(1.0f)));
  EXPECT_THAT(WeightedRandom::CalcLookups(std::vector<float>{}), IsEmpty());
}

struct Search {
  std::vector<float> lookups;
  float needle;
  int index;
};

void PrintTo(const Search& s, std::ostream* out) {
  // Nine digits tell every float apart (0.25 from 0.2500001).
  *out << std::setprecision(9) << "needle " << s.needle << " in "
       << ::testing::PrintToString(s.lookups);
}

class BinarySearchTest : public ::testing::TestWithParam<Search> {};

TEST_P(BinarySearchTest, FindsTheFirstShareNotBelowTheNeedle) {
  EXPECT_EQ(WeightedRandom::binary_search(GetParam().needle, GetParam().lookups), GetParam().index);
}

const std::vector<float> kQuarter = {0.25f, 1.0f};
const std::vector<float> kFour = {0.1f, 0.3f, 0.6f, 1.0f};
const std::vector<float> kFive = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f};

// A needle equal to a share belongs to that share's index. In kFive, 0.5 passes 0.2 and 0.4 and
// stops at 0.6, index 2. An empty list gives 0 here, while a draw from no weights gives -1.
INSTANTIATE_TEST_SUITE_P(
    Table, BinarySearchTest,
    ::testing::Values(Search{kQuarter, 0.0f, 0}, Search{kQuarter, 0.25f, 0},
                      Search{kQuarter, 0.2500001f, 1}, Search{kQuarter, 0.9f, 1},
                      Search{kQuarter, 1.5f, 1},  // never past the last index
                      Search{kFour, 0.05f, 0}, Search{kFour, 0.1f, 0}, Search{kFour, 0.2f, 1},
                      Search{kFour, 0.3f, 1}, Search{kFour, 0.45f, 2}, Search{kFour, 0.6f, 2},
                      Search{kFour, 0.7f, 3}, Search{kFour, 1.0f, 3}, Search{kFive, 0.1f, 0},
                      Search{kFive, 0.5f, 2}, Search{kFive, 0.6f, 2}, Search{kFive, 0.75f, 3},
                      Search{kFive, 0.99f, 4}, Search{{1.0f}, 0.7f, 0}, Search{{}, 0.7f, 0}));

// Weights with nothing to draw, or one outcome only.
struct Degenerate {
  const char* name;
  std::vector<float> weights;
  int index;
};

void PrintTo(const Degenerate& d, std::ostream* out) {
  *out << ::testing::PrintToString(d.weights);
}

class DegenerateTest : public ::testing::TestWithParam<Degenerate> {};

TEST_P(DegenerateTest, GivesTheOnlyPossibleAnswer) {
  engine::Random::InitState(3);
  for (int draw = 0; draw < 200; ++draw)
    ASSERT_EQ(WeightedRandom::RandomW(GetParam().weights), GetParam().index) << "draw " << draw;
}

// NAN makes the sum NaN, for which "sum <= 0" is false, so that comparison alone would miss the
// last row. The names end up in test names and must be unique.
INSTANTIATE_TEST_SUITE_P(Table, DegenerateTest,
                         ::testing::Values(Degenerate{"Empty", {}, -1},
                                           Degenerate{"Single", {5}, 0},
                                           Degenerate{"OnlyOneWeighs", {0, 2, 0}, 1},
                                           Degenerate{"SumIsZero", {0, 0}, -1},
                                           Degenerate{"SumIsNegative", {-1, -2}, -1},
                                           Degenerate{"WeightsCancelOut", {1, -1}, -1},
                                           Degenerate{"NotANumber", {NAN, 1}, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WeightedRandomTest, DrawsFollowTheWeights) {
  engine::Random::InitState(7);
  const std::vector<float> weights = {1, 3};
  const std::vector<float> lookups = WeightedRandom::CalcLookups(weights);
  int zeros = 0, precalculated_zeros = 0;
  for (int draw = 0; draw < 4000; ++draw) {
    zeros += WeightedRandom::RandomW(weights) == 0;
    precalculated_zeros += WeightedRandom::PrecalculatedRandomW(lookups) == 0;
  }
  // Index 0 holds 1/4 of the weight, hence 1000 of 4000 draws. The standard deviation is about 27,
  // so 100 leaves room for over three of them.
  EXPECT_NEAR(zeros, 1000, 100);
  EXPECT_NEAR(precalculated_zeros, 1000, 100);
  EXPECT_EQ(WeightedRandom::PrecalculatedRandomW(std::vector<float>{}), -1);
}

TEST(WeightedRandomTest, SeededGeneratorRepeatsTheDraws) {
  const std::vector<float> weights = {1, 1, 1, 1, 1, 1};
  auto draws = [&] {
    // Seeding inside the lambda restarts the sequence on each call; seeded once outside, the
    // second call would continue the first one's sequence.
    engine::Random::InitState(42);
    std::vector<int> picks;
    for (int i = 0; i < 20; ++i)
      picks.push_back(WeightedRandom::RandomW(weights));
    return picks;
  };
  EXPECT_EQ(draws(), draws());
}

}  // namespace
}  // namespace Kelvo::UiTests
