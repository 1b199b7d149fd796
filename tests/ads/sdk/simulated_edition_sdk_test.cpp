#include "ads/sdk/simulated_edition_sdk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "ads/adapters/sdk_slot.h"
#include "ads/edition/darvo_sdk.h"
#include "ads/sdk/simulated_ad_view.h"
#include "engine/objects/game_object.h"
#include "tests/ads/edition/darvo_sdk_fixture.h"

namespace Kelvo::ADS::testing {
namespace {

using Sim = Sdk::SimulatedEditionSdk;

class SimulatedSdkTest : public EditionTest {
 protected:
  void SetUp() override {
    EditionTest::SetUp();
    Adapters::SdkSlot<Sdk::EditionAdSdk>::Install(simulated);
  }
  // The layer made and every first load answered and cached.
  DarvoSdk& Loaded() {
    DarvoSdk& layer = Made();
    Tick(30);  // 3 s
    return layer;
  }
  bool Active(const char* name) { return engine::GameObject::Find(name) != nullptr; }

  std::shared_ptr<Sim> simulated = std::make_shared<Sim>();
};

TEST_F(SimulatedSdkTest, InterstitialShowsFullScreenAndItsCloseReloadsTheSlot) {
  DarvoSdk& layer = Loaded();
  EXPECT_TRUE(log.Contains("OnNewInterstitialCached"));
  layer.ShowInterstitial();
  Tick(3);  // the show answer comes through the SDK's thread and the next-frame queue
  EXPECT_TRUE(Active("AdFullScreen"));
  EXPECT_TRUE(Active("AdClose"));
  EXPECT_TRUE(log.Contains("newInterstitial show"));
  simulated->CloseTapped(Sim::Place::FullScreen);
  Tick(2);
  EXPECT_FALSE(Active("AdFullScreen"));
  EXPECT_TRUE(log.Contains("newInterstitial close"));
  EXPECT_FALSE(layer.isAdReady(DarvoSdk::AdType::NewInterstitial));
  // Slot 0 is next, until slot 1 has loaded again.
  layer.ShowInterstitial();
  Tick(3);
  EXPECT_TRUE(log.Contains("fullScreenVideoAd show"));
}

TEST_F(SimulatedSdkTest, RewardedVideoClosesOnlyAfterItsLengthAndCompletesOnce) {
  DarvoSdk& layer = Loaded();
  int watched = 0;
  layer.PlayVideo(engine::Callback<void()>::FromLambda([&watched] { ++watched; }), "Watched");
  Tick();
  EXPECT_TRUE(Active("AdFullScreen"));
  EXPECT_FALSE(Active("AdClose"));
  simulated->CloseTapped(Sim::Place::FullScreen);  // not yet: it stays
  Tick(10);
  EXPECT_TRUE(Active("AdFullScreen"));
  EXPECT_EQ(watched, 0);
  Tick(45);
  EXPECT_EQ(watched, 1);
  EXPECT_TRUE(Active("AdClose"));
  EXPECT_TRUE(log.Contains("Ad analytics event kanshipin Watched"));
  simulated->CloseTapped(Sim::Place::FullScreen);
  Tick(2);
  EXPECT_FALSE(Active("AdFullScreen"));
  EXPECT_TRUE(log.Contains("rewardVideoAd close"));
  EXPECT_EQ(watched, 1);
}

TEST_F(SimulatedSdkTest, BannerBoxIsSizedAtTheScreensDensityAndClosesByItsButton) {
  struct Case {
    float dpi;
    float width;
  };
  for (const Case& c : {Case{320, 640}, Case{0, 320}, Case{480, 960}})
    EXPECT_FLOAT_EQ(Sdk::DpToPixels(320, c.dpi), c.width) << c.dpi;

  DarvoSdk& layer = Loaded();
  layer.ShowBanner();
  Tick();
  engine::GameObject* banner = engine::GameObject::Find("AdBanner");
  ASSERT_NE(banner, nullptr);
  EXPECT_FLOAT_EQ(banner->rectTransform()->sizeDelta.x,
                  Sdk::DpToPixels(320, engine().device().dpi));
  simulated->CloseTapped(Sim::Place::Banner);
  Tick(2);
  EXPECT_FALSE(Active("AdBanner"));
  EXPECT_TRUE(log.Contains("express OnAdClose,type:banner"));
  EXPECT_FALSE(layer.isAdReady(DarvoSdk::AdType::Banner));
}

TEST_F(SimulatedSdkTest, NoFillAndFailureLeaveNothingToShow) {
  simulated->set_fill(false);
  DarvoSdk& layer = Loaded();
  EXPECT_TRUE(log.Contains("type=banner,onExpressAdError: no fill"));
  EXPECT_TRUE(log.Contains("OnRewardError: no fill"));
  layer.ShowInterstitial();
  layer.ShowBanner();
  Tick();
  EXPECT_FALSE(Active("AdFullScreen"));
  EXPECT_TRUE(log.Contains("横幅无法显示，请先加载广告"));
}

TEST_F(SimulatedSdkTest, FailedStartLoadsNothing) {
  simulated->set_fail(true);
  Loaded();
  EXPECT_TRUE(log.Contains("False-----simulated start failure"));
  EXPECT_FALSE(log.Contains("OnExpressAdLoad"));
}

// Listeners hear the SDK on a thread of their own; the main thread waits for the hand-off.
class ThreadListener : public Sdk::ExpressLoadListener {
 public:
  void OnError(int, const std::string&) override {}
  void OnExpressAdLoad(const std::vector<Sdk::AdHandle>&) override {
    other_thread = std::this_thread::get_id() != main;
    ++calls;
  }
  std::thread::id main = std::this_thread::get_id();
  std::atomic<bool> other_thread{false};
  std::atomic<int> calls{0};
};

TEST_F(SimulatedSdkTest, ListenersAreCalledFromTheSdkThreadAtAFixedFrame) {
  auto listener = std::make_shared<ThreadListener>();
  simulated->LoadExpressBanner(Sdk::SlotRequest{.code_id = "b"}, listener);
  Tick(9);  // 0.9 s
  EXPECT_EQ(listener->calls, 0);
  Tick(2);
  EXPECT_EQ(listener->calls, 1);
  EXPECT_TRUE(listener->other_thread);
}

}  // namespace
}  // namespace Kelvo::ADS::testing
