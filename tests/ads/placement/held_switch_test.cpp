// A scene switch through the interstitial offer, with the scene loader: leaving a scene without
// interstitials goes straight on; after any other the load waits for the interstitial-closed
// event, which comes a frame later when nothing was shown and when the shown ad closes otherwise.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/interop/manager_google.h"
#include "ads/placement/interstitial_ads_offer.h"
#include "tests/ads/interop/wrapper_fixture.h"
#include "tests/framework/scene_management/scene_switch_fixture.h"

namespace Kelvo::ADS {
namespace {

class HeldSwitchTest : public SceneSwitchTests::SceneSwitchTest {
 protected:
  void BootIn(const std::string& scene) {
    options.platform = engine::Platform::Android;
    Boot(scene, R"({"ads_interstitial_delay": 0})");
    RegisterAdsSceneOffers();
    AdsInterop::manager = manager;
    ManagerGoogle::EnsureInitialised();
  }
  // The frame (since the request) of the journal's first line `what`; -1 when there is none.
  int Frame(const std::string& what) const {
    for (const std::string& line : journal) {
      const size_t blank = line.find(' ');
      if (line.compare(blank + 1, std::string::npos, what) == 0)
        return std::stoi(line.substr(1, blank - 1));
    }
    return -1;
  }

  std::shared_ptr<testing::JournalingManager> manager =
      std::make_shared<testing::JournalingManager>();
};

TEST_F(HeldSwitchTest, LeavingASceneWithoutInterstitialsAsksNothingAndGoesStraightOn) {
  BootIn("Scene1");
  Switch("Scene2");
  Settle();
  EXPECT_EQ(ActiveScene(), "Scene2");
  EXPECT_THAT(manager->calls, ::testing::IsEmpty());
  EXPECT_EQ(Frame("obscured"), Frame("progress 0.01"));
}

class UnshownInterstitial : public HeldSwitchTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UnshownInterstitial, HoldsTheLoadOneFrame) {
  const bool ads_on = GetParam();
  BootIn("Scene2");
  if (!ads_on)
    ManagerGoogle::DisableAdmob();
  Switch("MainMenu");
  Settle();
  EXPECT_EQ(ActiveScene(), "MainMenu");
  EXPECT_EQ(manager->calls.size(), ads_on ? 1u : 0u);
  EXPECT_EQ(Frame("progress 0.01"), Frame("obscured") + 1);
}

INSTANTIATE_TEST_SUITE_P(NoFillOrAdsOff, UnshownInterstitial, ::testing::Bool());

TEST_F(HeldSwitchTest, AShownInterstitialHoldsTheLoadUntilItCloses) {
  BootIn("Scene2");
  manager->shows = true;
  Switch("MainMenu");
  Tick(40);
  EXPECT_EQ(ActiveScene(), "Scene2");
  EXPECT_EQ(Frame("progress 0.01"), -1) << "not loading";
  AdsInterop::InterstitialShown();
  Tick(5);
  AdsInterop::InterstitialClosed();
  Settle();
  EXPECT_EQ(ActiveScene(), "MainMenu");
  EXPECT_GT(ManagerGoogle::last_interstitial_time, 0) << "a real show's close moves the pacing";
}

}  // namespace
}  // namespace Kelvo::ADS
