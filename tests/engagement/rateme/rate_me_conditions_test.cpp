// What the rate-me dialogue offers beyond its own show and its buttons, each called by nothing in
// this edition: the backdrop's fade step, whether the player's past answers still allow asking,
// whether the device is online, and the interval a shown dialogue counts as recent.
#include <gtest/gtest.h>

#include <string>

#include "content/rate_me_templates.h"
#include "engagement/rateme/rate_me_components.h"
#include "engagement/rateme/rate_me_module.h"
#include "engine/device.h"
#include "engine/io/preferences.h"
#include "engine/objects/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/graphic.h"
#include "tests/engagement/engagement_fixture.h"

namespace Kelvo::EngagementTests {
namespace {

using RateMePlugin::RateMeModule;
using RateMePlugin::target_alpha;

class RateMeConditions : public EngagementTest {};

struct AlphaCase {
  friend void PrintTo(const AlphaCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  float alpha;  // the backdrop's before the step
  float step;
  float after;
};

class BackdropTest : public RateMeConditions, public ::testing::WithParamInterface<AlphaCase> {};

// The backdrop moves towards 100/255 and stops there; a negative step moves it away, as far as
// clear (from below) or opaque (from above).
TEST_P(BackdropTest, SetAlphaStepsTowardsTheTargetOrAwayAndNeverPastItsBounds) {
  Start();
  engine::GameObject* panel = engine::GameObject::Create("Panel", engine::TransformKind::Rect);
  engine::Image* image = panel->AddComponent<engine::Image>();
  auto* backdrop = panel->AddComponent<RateMePlugin::PanelScript>();
  image->color.a = GetParam().alpha;
  const float returned = backdrop->SetAlpha(GetParam().step);
  EXPECT_NEAR(image->color.a, GetParam().after, 1e-6f);
  EXPECT_EQ(returned, image->color.a);
}

constexpr float kT = 100.0f / 255.0f;

INSTANTIATE_TEST_SUITE_P(Steps, BackdropTest,
                         ::testing::Values(AlphaCase{"UpFromClear", 0, 0.1f, 0.1f},
                                           AlphaCase{"UpStopsAtTheTarget", kT - 0.05f, 0.1f, kT},
                                           AlphaCase{"DownFromOpaque", 1, 0.25f, 0.75f},
                                           AlphaCase{"DownStopsAtTheTarget", kT + 0.05f, 0.5f, kT},
                                           AlphaCase{"AtTheTargetStays", kT, 0.3f, kT},
                                           AlphaCase{"ZeroStepStays", 0.2f, 0, 0.2f},
                                           AlphaCase{"AwayDownToClear", 0.3f, -0.3f, 0},
                                           AlphaCase{"AwayNeverBelowClear", 0.2f, -0.5f, 0},
                                           AlphaCase{"AwayUpFromAbove", 0.6f, -0.2f, 0.8f},
                                           AlphaCase{"AwayNeverAboveOpaque", 0.8f, -0.5f, 1},
                                           AlphaCase{"AwayFromTheTargetGoesDown", kT, -0.1f,
                                                     kT - 0.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RateMeConditions, ABackdropWithoutItsImageSaysItIsAtTheTarget) {
  Start();
  engine::GameObject* panel = engine::GameObject::Create("Panel", engine::TransformKind::Rect);
  auto* backdrop = panel->AddComponent<RateMePlugin::PanelScript>();
  EXPECT_EQ(backdrop->SetAlpha(0.5f), target_alpha);
  EXPECT_EQ(backdrop->SetAlpha(-0.5f), target_alpha);
}

struct EvaluationCase {
  friend void PrintTo(const EvaluationCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  int positive, negative, closed;  // the stored counters
  bool valid;
};

class EvaluationTest : public RateMeConditions,
                       public ::testing::WithParamInterface<EvaluationCase> {};

// The counters are read from the store at first use: a player who rated, declined twice or
// closed three times is asked no more.
TEST_P(EvaluationTest, APlayerIsAskedUntilHeRatedOrDeclinedTwiceOrClosedThreeTimes) {
  Start();
  engine::Preferences& prefs = engine::Preferences::Current();
  prefs.SetInt(RateMeModule::positive_var, GetParam().positive);
  prefs.SetInt(RateMeModule::negative_var, GetParam().negative);
  prefs.SetInt(RateMeModule::closed_var, GetParam().closed);
  EXPECT_EQ(RateMeModule::IsValidEvaluation(), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Counters, EvaluationTest,
                         ::testing::Values(EvaluationCase{"NeverAsked", 0, 0, 0, true},
                                           EvaluationCase{"DeclinedOnce", 0, 1, 0, true},
                                           EvaluationCase{"DeclinedTwice", 0, 2, 0, false},
                                           EvaluationCase{"ClosedTwice", 0, 0, 2, true},
                                           EvaluationCase{"ClosedThreeTimes", 0, 0, 3, false},
                                           EvaluationCase{"DeclinedOnceAndClosedTwice", 0, 1, 2,
                                                          true},
                                           EvaluationCase{"Rated", 1, 0, 0, false},
                                           EvaluationCase{"ACounterBelowZero", -1, 0, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RateMeConditions, AnEndOfTheDialogueCountsTowardsTheEvaluation) {
  Start();
  ASSERT_TRUE(RateMeModule::IsValidEvaluation());
  RateMeModule::positive = false;
  RateMeModule::OnRateClicked();  // declined
  EXPECT_TRUE(RateMeModule::IsValidEvaluation());
  RateMeModule::OnRateClicked();
  EXPECT_FALSE(RateMeModule::IsValidEvaluation()) << "declined twice";
}

TEST_F(RateMeConditions, OnlineIsAnyReachabilityOfTheDevice) {
  Start();
  engine::DeviceState& device = engine().device();
  device.reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
  EXPECT_TRUE(RateMeModule::IsOnline());
  device.reachability = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
  EXPECT_TRUE(RateMeModule::IsOnline());
  device.reachability = engine::NetworkReachability::NotReachable;
  EXPECT_FALSE(RateMeModule::IsOnline());
}

// A dialogue that ends while shown counts as recent until the interval set last has passed.
TEST_F(RateMeConditions, TheIntervalSetIsHowLongAShownDialogueCountsAsRecent) {
  Start();
  content::RegisterRateMeTemplates(engine().resources());
  Tick(10);
  EXPECT_EQ(RateMeModule::time_interval, 60) << "a minute unless set";
  RateMeModule::SetInterval(15);
  ASSERT_TRUE(RateMeModule::ShowDialogue(true, true, false));
  Tick(1);
  ASSERT_TRUE(RateMeModule::ShowDialogue(false, false, false));
  EXPECT_DOUBLE_EQ(RateMeModule::last_time, engine::Time::time() + 15);

  RateMeModule::SetIntervalNotScene(40);
  ASSERT_TRUE(RateMeModule::ShowDialogue(true, true, true));
  Tick(1);
  ASSERT_TRUE(RateMeModule::ShowDialogue(false, false, true));
  EXPECT_DOUBLE_EQ(RateMeModule::last_time, engine::Time::time() + 40);

  // Hidden, the dialogue is not recent again: an end of nothing moves nothing.
  const double before = RateMeModule::last_time;
  Tick(1);
  RateMeModule::ShowDialogue(false, false, true);
  EXPECT_DOUBLE_EQ(RateMeModule::last_time, before);
}

}  // namespace
}  // namespace Kelvo::EngagementTests
