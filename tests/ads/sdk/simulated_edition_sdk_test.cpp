#include "ads/sdk/simulated_edition_sdk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ads/edition/darvo_sdk.h"
#include "ads/sdk/sdk_slot.h"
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
    Sdk::SdkSlot<Sdk::EditionAdSdk>::Install(simulated);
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

// Keeps the ad an express load delivers.
class ThreadlessExpressLoad : public Sdk::ExpressLoadListener {
 public:
  void OnError(int, const std::string&) override {}
  void OnExpressAdLoad(const std::vector<Sdk::AdHandle>& ads) override { ad = ads.front(); }
  std::atomic<Sdk::AdHandle> ad{0};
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

// With the dislike dialogue on, a tap on the close button of the banner or the feed is answered
// through the dialogue, and what becomes of the ad is the layer's: cancelled, it is taken as a
// close (not ready, destroyed, loaded afresh); answered with a reason, it is destroyed and none
// is loaded in its place.
TEST_F(SimulatedSdkTest, DislikeDialogueAnswersTheCloseButtonOfTheBannerAndTheFeed) {
  struct Case {
    Sim::Place place;
    Sim::Dislike dislike;
    std::vector<std::string> lines;  // the log's new lines that name the dislike, in order
    bool reloaded;
  };
  const Case cases[] = {
      {Sim::Place::Banner,
       Sim::Dislike::Cancel,
       {"Banner dislike OnShow", "Banner dislick OnCancel"},
       true},
      {Sim::Place::Feed,
       Sim::Dislike::Cancel,
       {"Feed dislike OnShow", "Feed dislike OnCancel"},
       true},
      {Sim::Place::Banner,
       Sim::Dislike::Select,
       {"Banner dislike OnShow", "banner express dislike OnSelected:Not interested"},
       false},
      {Sim::Place::Feed, Sim::Dislike::Select, {"Feed dislike OnShow", "feed "}, false},
  };
  DarvoSdk& layer = Loaded();
  for (const Case& c : cases) {
    const bool banner = c.place == Sim::Place::Banner;
    const std::string trace = std::string(banner ? "banner" : "feed") +
                              (c.dislike == Sim::Dislike::Cancel ? " cancelled" : " selected");
    simulated->set_dislike(c.dislike);
    // Each case starts from a freshly loaded ad on screen.
    banner ? layer.CloseBanner() : layer.CloseFeed();
    Tick(12);
    banner ? layer.ShowBanner() : layer.ShowFeed();
    Tick(2);
    const char* box = banner ? "AdBanner" : "AdFeed";
    ASSERT_TRUE(Active(box)) << trace;
    log.Clear();
    simulated->CloseTapped(c.place);
    Tick(2);
    std::vector<std::string> lines;
    for (const engine::LogEntry& entry : log.Entries()) {
      if (entry.message.find("isli") != std::string::npos || entry.message == "feed ")
        lines.push_back(entry.message);
    }
    EXPECT_EQ(lines, c.lines) << trace;
    EXPECT_FALSE(log.Contains("express OnAdClose")) << trace << ": the dialogue answers instead";
    EXPECT_FALSE(Active(box)) << trace;
    Tick(12);
    EXPECT_EQ(log.Contains(banner ? "OnExpressAdLoad type=banner" : "OnExpressAdLoad type=feed"),
              c.reloaded)
        << trace;
  }
}

// The dialogue leaves the ad on screen: a layer that does not destroy it keeps it there.
class SilentDislike : public Sdk::DislikeListener {
 public:
  void OnCancel() override { ++answers; }
  void OnShow() override { ++shown; }
  void OnSelected(int, const std::string& reason, bool) override {
    ++answers;
    chosen = reason;
  }
  std::atomic<int> shown{0}, answers{0};
  std::string chosen;
};

TEST_F(SimulatedSdkTest, DislikeLeavesTheAdToItsOwnerAndOffClosesIt) {
  auto listener = std::make_shared<ThreadlessExpressLoad>();
  simulated->LoadExpressBanner(Sdk::SlotRequest{.code_id = "b", .express_size = {{320, 50}}},
                               listener);
  Tick(11);
  ASSERT_NE(listener->ad, 0);
  auto dislike = std::make_shared<SilentDislike>();
  simulated->ShowExpressAd(listener->ad, nullptr, dislike);
  simulated->set_dislike(Sim::Dislike::Select);
  simulated->CloseTapped(Sim::Place::Banner);
  Tick();
  EXPECT_EQ(dislike->shown, 1);
  EXPECT_EQ(dislike->answers, 1);
  EXPECT_EQ(dislike->chosen, Sim::kDislikeReason);
  EXPECT_EQ(simulated->on_screen().banner, listener->ad);

  simulated->set_dislike(Sim::Dislike::Off);
  simulated->CloseTapped(Sim::Place::Banner);
  Tick();
  EXPECT_EQ(dislike->shown, 1) << "no dialogue: the button closes the ad";
  EXPECT_EQ(simulated->on_screen().banner, 0);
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

// Notes which load it answers, in a list shared with the others; one of them throws.
class OrderListener : public Sdk::ExpressLoadListener {
 public:
  OrderListener(int number, std::shared_ptr<std::vector<int>> heard, bool throws)
      : number_(number), heard_(std::move(heard)), throws_(throws) {}
  void OnError(int, const std::string&) override {}
  void OnExpressAdLoad(const std::vector<Sdk::AdHandle>& ads) override {
    ad = ads.front();
    heard_->push_back(number_);  // the main thread waits while the SDK's thread runs
    if (throws_)
      throw std::runtime_error("listener " + std::to_string(number_) + " failed");
  }
  Sdk::AdHandle ad = 0;

 private:
  int number_;
  std::shared_ptr<std::vector<int>> heard_;
  bool throws_;
};

// Loads asked in one frame are answered in one later frame, in the order they were asked, each
// with its own ad; a listener that throws is reported and the ones after it are still answered.
TEST_F(SimulatedSdkTest, AnswersDueTogetherComeInTheOrderAskedWhateverOneOfThemDoes) {
  auto heard = std::make_shared<std::vector<int>>();
  std::vector<std::shared_ptr<OrderListener>> listeners;
  for (int i = 0; i < 3; ++i) {
    listeners.push_back(std::make_shared<OrderListener>(i, heard, i == 1));
    simulated->LoadExpressBanner(Sdk::SlotRequest{.code_id = "b" + std::to_string(i)},
                                 listeners.back());
  }
  Tick(11);
  EXPECT_THAT(*heard, ::testing::ElementsAre(0, 1, 2));
  EXPECT_TRUE(log.Contains("Ad SDK thread: listener 1 failed"));
  EXPECT_NE(listeners[0]->ad, 0);
  EXPECT_NE(listeners[0]->ad, listeners[1]->ad);
  EXPECT_NE(listeners[1]->ad, listeners[2]->ad);
}

}  // namespace
}  // namespace Kelvo::ADS::testing
