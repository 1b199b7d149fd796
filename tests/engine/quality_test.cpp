/*
 * Checks how the quality level is read, set and clamped, and when costly changes are put off. The
 * fixture's tests act through the static QualitySettings and read the pending state from the
 * engine's QualityLevels. The last test builds a QualityLevels of its own from an empty list.
 */
#include "engine/quality.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

using QualityTest = EngineTest;

TEST_F(QualityTest, RunStartsAtTheHighestOfTheDefaultLevels) {
  EXPECT_THAT(QualitySettings::names(), ElementsAre("Low", "Medium", "High"));
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
}

TEST_F(QualityTest, LevelsOutsideTheListAreClamped) {
  // Three levels have the indices 0 to 2, so -4 ends at 0 and 9 at 2.
  QualitySettings::SetQualityLevel(-4);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  QualitySettings::SetQualityLevel(9);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
}

TEST_F(QualityTest, DeferredExpensiveChangesWaitForAChangeThatAppliesThem) {
  QualityLevels& levels = engine_.quality();
  QualitySettings::SetQualityLevel(2, false);
  EXPECT_FALSE(levels.expensiveChangesPending()) << "no change of level, nothing to defer";
  QualitySettings::SetQualityLevel(0, false);
  EXPECT_TRUE(levels.expensiveChangesPending());
  QualitySettings::SetQualityLevel(1, false);
  EXPECT_TRUE(levels.expensiveChangesPending());
  // The level is already 1, yet this call still clears what the moves to 0 and 1 left pending.
  QualitySettings::SetQualityLevel(1, true);
  EXPECT_FALSE(levels.expensiveChangesPending());
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

TEST(QualityLevelsTest, AnEmptyListIsOneDefaultLevel) {
  LogCapture log;
  QualityLevels levels({});
  EXPECT_THAT(levels.names(), ElementsAre("Default"));
  EXPECT_EQ(levels.level(), 0);
  EXPECT_TRUE(log.Contains("Quality: no quality levels given"));
}

}  // namespace
}  // namespace engine::testing
