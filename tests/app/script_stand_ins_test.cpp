#include "app/script_stand_ins.h"

#include <gtest/gtest.h>

#include <memory>

#include "ads/sdk/sdk_slot.h"
#include "ads/sdk/simulated_edition_sdk.h"
#include "app/game.h"
#include "app/script.h"
#include "engine/device.h"
#include "engine/log.h"
#include "tests/app/loopback_promotion.h"
#include "tests/support/packaged_resources.h"

namespace {

using Kelvo::ADS::Sdk::EditionAdSdk;
using Kelvo::ADS::Sdk::SdkSlot;
using Kelvo::ADS::Sdk::SimulatedEditionSdk;

engine::EngineOptions OnPlatform(engine::Platform platform) {
  engine::EngineOptions options = engine::testing::WithPackagedResources();
  options.platform = platform;
  return options;
}

class StandInRun : public testing::TestWithParam<engine::Platform> {
 protected:
  StandInRun() : game_(OnPlatform(GetParam())) {
    app::testing::PromotionOnLoopback();
    game_.Boot();
  }

  app::ScriptOutcome Run(const std::string& text) {
    auto script = app::ParseScript(text);
    EXPECT_TRUE(script.ok());
    return app::RunScript(*script, game_.engine(), log_, 0.1);
  }

  engine::LogCapture log_;
  app::Game game_;
};

TEST_P(StandInRun, DeviceVerbsSetThePhonesState) {
  EXPECT_EQ(Run("network none\norientation portrait-upside-down\nmay-rotate on\n").failures, 0);
  const engine::DeviceState& device = game_.engine().device();
  EXPECT_EQ(device.reachability, engine::NetworkReachability::NotReachable);
  EXPECT_EQ(device.orientation, engine::DeviceOrientation::PortraitUpsideDown);
  EXPECT_TRUE(device.autorotation.portrait);
  EXPECT_EQ(Run("network wifi\nmay-rotate off\n").failures, 0);
  EXPECT_EQ(device.reachability, engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_FALSE(device.autorotation.portrait);
  EXPECT_TRUE(device.autorotation.landscape_left);
}

TEST_P(StandInRun, AdVerbsReachTheSimulatedSdkOnlyOnThePhone) {
  EXPECT_EQ(Run("ad-fill off\nad-fail on\n").failures, 0);
  const auto simulated =
      std::dynamic_pointer_cast<SimulatedEditionSdk>(SdkSlot<EditionAdSdk>::Get());
  if (GetParam() != engine::Platform::Android) {
    EXPECT_EQ(simulated, nullptr);
    return;
  }
  ASSERT_NE(simulated, nullptr);
  EXPECT_FALSE(simulated->fill());
  EXPECT_TRUE(simulated->fail());
  EXPECT_EQ(Run("ad-fill on\nad-fail off\n").failures, 0);
  EXPECT_TRUE(simulated->fill());
  EXPECT_FALSE(simulated->fail());
}

TEST_P(StandInRun, ExpectInactiveFailsWhileTheObjectIsShown) {
  const app::ScriptOutcome outcome =
      Run("wait 1\nexpect-inactive NoSuchThing\nexpect-inactive DarvoSdk\n");
  EXPECT_EQ(outcome.failures, 1);
  ASSERT_EQ(outcome.messages.size(), 1u);
  EXPECT_NE(outcome.messages[0].find("line 3: DarvoSdk is active"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Platforms, StandInRun,
                         testing::Values(engine::Platform::Desktop, engine::Platform::Android),
                         [](const auto& info) {
                           return info.param == engine::Platform::Android ? "Android" : "Desktop";
                         });

}  // namespace
