// The offer walk between the fade to dark and the load: order, answers, holds for advertisements,
// the previous-scene rule and the screen-sleep offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/device.h"
#include "framework/ads_interop/ads_interop.h"
#include "framework/ads_interop/ads_wrapper.h"
#include "framework/game/offers_manager.h"
#include "framework/game/sleepless_scene_offer.h"
#include "framework/scene_management/scene_offer_base.h"
#include "tests/framework/scene_management/scene_switch_fixture.h"

namespace Kelvo::SceneSwitchTests {
namespace {

using ADS::AdsInterop;

// An offer that notes each question in the journal and gives a fixed answer.
class RecordingOffer : public ISceneOffer {
 public:
  using Note = std::function<void(const std::string&)>;
  RecordingOffer(Note note, std::string name, int priority, OfferReply reply)
      : note_(std::move(note)), name_(std::move(name)), priority_(priority), reply_(reply) {}

  bool IsEmpty() override { return false; }
  bool IsValid() override { return valid; }
  int priority() override { return priority_; }
  OfferReply TryShow(const std::string& current, const std::string& target) override {
    note_(name_ + " " + current + ">" + target);
    if (throws)
      throw std::runtime_error("offer broke");
    if (asks_interstitial)
      ADS::AdsServices::ShowInterstitial();
    return reply_;
  }
  const std::set<std::string>* ScenesList() override { return nullptr; }
  std::optional<std::string> OfferScene() override { return std::nullopt; }

  bool valid = true;
  bool throws = false;
  // Behaves like the interstitial offer: asks the ads wrapper for a paced interstitial.
  bool asks_interstitial = false;

 private:
  Note note_;
  std::string name_;
  int priority_;
  OfferReply reply_;
};

// An offer with a scene of its own, shown when leaving Scene1: it takes the switch over.
class RoomOffer : public SceneManagement::SceneOfferBase {
 public:
  int priority() override { return 50; }
  std::optional<std::string> OfferScene() override { return "OfferRoom"; }
  const std::set<std::string>* ScenesList() override { return &scenes_; }

 private:
  std::set<std::string> scenes_{"Scene1"};
};

class SceneOffers : public SceneSwitchTest {
 protected:
  std::shared_ptr<RecordingOffer> Offer(std::string name, int priority,
                                        OfferReply reply = OfferReply::Skipped) {
    auto offer = std::make_shared<RecordingOffer>(Noter(), std::move(name), priority, reply);
    SceneLoaderBase::AddOffer(offer);
    return offer;
  }
  RecordingOffer::Note Noter() {
    return [this](const std::string& what) { Note(what); };
  }
};

TEST_F(SceneOffers, TheWalkGoesFromTheHighestPriorityDownAndTheLoadStartsAtOnce) {
  static RecordingOffer::Note note;
  note = Noter();
  // One offer class the loader creates by itself when it builds its list.
  SceneLoaderBase::RegisterOfferType("Tests.TypeOffer", []() -> std::shared_ptr<ISceneOffer> {
    return std::make_shared<RecordingOffer>(note, "type", 50, OfferReply::Skipped);
  });
  Boot();
  Offer("mid", 40);
  Offer("low", -300);
  Offer("high", 80);
  Switch("Scene1");
  Tick(7);
  EXPECT_EQ(journal,
            (Lines{"+0 request Scene1", "+1 dark", "+6 obscured", "+6 high MainMenu>Scene1",
                   "+6 type MainMenu>Scene1", "+6 mid MainMenu>Scene1", "+6 low MainMenu>Scene1",
                   "+6 progress 0.01", "+6 progress 0.1", "+7 progress 0.4"}));
  EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), std::nullopt);
}

TEST_F(SceneOffers, OfferClassesThatCannotBeMadeAreLoggedAndLeftOut) {
  SceneLoaderBase::RegisterOfferType("Tests.Throwing", []() -> std::shared_ptr<ISceneOffer> {
    throw std::runtime_error("no offer today");
  });
  SceneLoaderBase::RegisterOfferType("Tests.Nothing",
                                     []() -> std::shared_ptr<ISceneOffer> { return nullptr; });
  RegisterGameSceneOffers();
  Boot();
  Switch("Scene1");
  Settle();
  EXPECT_EQ(log.Count("SceneLoader: create offer runtime_error - no offer today"), 1);
  EXPECT_EQ(log.Count("Offer Tests.Nothing are not ISceneOffer"), 1);
  EXPECT_EQ(SceneLoaderBase::offers_list->size(), 1u);  // the screen-sleep offer
  EXPECT_EQ(ActiveScene(), "Scene1");
}

TEST_F(SceneOffers, AFailingOfferIsLoggedAndTheNextIsAsked) {
  Boot();
  auto broken = Offer("broken", 80);
  broken->throws = true;
  Offer("next", 10);
  Switch("Scene1");
  Settle();
  EXPECT_EQ(log.Count("SceneLoader: offer error"), 1);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "+6 next MainMenu>Scene1"), journal.end());
  EXPECT_EQ(ActiveScene(), "Scene1");

  // It stays listed; an invalid offer leaves the list and is not asked.
  broken->throws = false;
  broken->valid = false;
  journal.clear();
  Switch("Scene2");
  Settle();
  EXPECT_EQ(std::count_if(
                journal.begin(), journal.end(),
                [](const std::string& line) { return line.find("broken") != std::string::npos; }),
            0);
  EXPECT_EQ(OffersManager::Find<RecordingOffer>()->priority(), 10);
}

TEST_F(SceneOffers, ShownNoAdsRedirectsAndKeepsTheRequestedSceneAsSuspended) {
  Boot("Scene1");
  SceneLoaderBase::AddOffer(std::make_shared<RoomOffer>());
  Offer("low", -300);
  Switch("Scene2");
  Tick(7);
  // The lower offer is not asked; the load of the offer's scene starts in the same frame.
  EXPECT_EQ(journal, (Lines{"+0 request Scene2", "+1 dark", "+6 obscured", "+6 progress 0.01",
                            "+6 progress 0.1", "+7 progress 0.4"}));
  EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), "Scene2");
  EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "OfferRoom");
  Settle();
  EXPECT_EQ(ActiveScene(), "OfferRoom");
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "Scene1");

  // Leaving the offer's scene for the suspended one keeps the scene before it as the previous.
  Switch(*SceneLoaderBase::GetSuspendedSceneName());
  Settle();
  EXPECT_EQ(ActiveScene(), "Scene2");
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "Scene1");
  EXPECT_FALSE(SceneLoaderBase::TrySetPreviousSceneName("OfferRoom"));
  EXPECT_TRUE(SceneLoaderBase::TrySetPreviousSceneName("Scene2"));
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "Scene2");
}

TEST_F(SceneOffers, AnOffersOwnSceneCannotBeRequestedDirectly) {
  Boot("Scene2");
  SceneLoaderBase::AddOffer(std::make_shared<RoomOffer>());
  Switch("OfferRoom");
  Settle();
  EXPECT_TRUE(
      log.Contains("You can't call transition to OfferRoom! You must configure offer "
                   "handler in CustomSettings scripts."));
}

TEST_F(SceneOffers, WithNothingToShowTheLoadWaitsExactlyOneFrameAfterAnInterstitialOffer) {
  Boot("Scene2");
  Offer("high", 80);
  auto ads = Offer("ads", -300, OfferReply::ShowWithAds);
  ads->asks_interstitial = true;
  Switch("Scene1");
  Tick(16);
  EXPECT_EQ(journal, (Lines{"+0 request Scene1", "+1 dark", "+6 obscured", "+6 high Scene2>Scene1",
                            "+6 ads Scene2>Scene1", "+7 progress 0.01", "+7 progress 0.1",
                            "+8 progress 0.4", "+9 progress 0.7", "+10 active Scene1",
                            "+10 progress 1", "+10 idle", "+15 visible"}));
  EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), std::nullopt);
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "Scene2");
}

TEST_F(SceneOffers, AHeldSwitchWaitsForAnAdClosedEventAndStartsItsLoadOnce) {
  Boot("Scene2");
  Offer("ads", -300, OfferReply::ShowWithAds);
  Switch("Scene1");
  Tick(30);
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_EQ(ServiceFade::alpha(), 1);
  EXPECT_EQ(journal.back(), "+6 ads Scene2>Scene1");

  AdsInterop::RewardedClosed();
  EXPECT_EQ(journal.back(), "+30 progress 0.1");  // the load's first part runs within the event
  AdsInterop::InterstitialClosed();
  SceneLoaderBase::ContinueSwitchSceneAfterAd();
  Settle();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "+30 progress 0.01"), 1);
  EXPECT_EQ(std::count_if(
                journal.begin(), journal.end(),
                [](const std::string& line) { return line.find("active") != std::string::npos; }),
            1);
  EXPECT_EQ(ActiveScene(), "Scene1");
}

TEST_F(SceneOffers, AnAdClosedWhileNoSwitchRunsChangesNothing) {
  Boot();
  AdsInterop::InterstitialClosed();
  AdsInterop::RewardedClosed();
  Tick(5);
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(SceneOffers, AnOfferIsListedOnceAndAnEmptyOneNever) {
  options.development = true;  // the empty offer's log line
  Boot();
  auto offer = Offer("once", 10);
  SceneLoaderBase::AddOffer(offer);
  OffersManager::AddOffer(offer);
  // RoomOffer's scene list is fine, but an offer whose scene is not in the build list is empty.
  class MissingRoomOffer : public RoomOffer {
    std::optional<std::string> OfferScene() override { return "Nowhere"; }
  };
  SceneLoaderBase::AddOffer(std::make_shared<MissingRoomOffer>());
  ASSERT_TRUE(SceneLoaderBase::offers_list.has_value());
  EXPECT_EQ(SceneLoaderBase::offers_list->size(), 1u);
  EXPECT_TRUE(log.Contains("scene Nowhere in build not found and offer logic is disabled."));

  OffersManager::RemoveOffer<RecordingOffer>();
  EXPECT_TRUE(SceneLoaderBase::offers_list->empty());
}

// The game's screen-sleep offer, built by the loader from the game's registration.
class SleepOffer : public SceneSwitchTest {
 protected:
  int Timeout() { return engine().device().sleep_timeout; }
};

TEST_F(SleepOffer, SetsTheTimeoutForTheComingScene) {
  RegisterGameSceneOffers();
  Boot();
  EXPECT_EQ(Timeout(), engine::SleepTimeout::SystemSetting);  // the device's own until a switch
  Switch("Scene1");
  Tick(5);
  EXPECT_EQ(Timeout(), engine::SleepTimeout::SystemSetting);
  Tick();
  EXPECT_EQ(Timeout(), engine::SleepTimeout::NeverSleep);  // set in the offer walk
  Settle();

  Switch("MainMenu");
  Settle();
  EXPECT_EQ(Timeout(), 60);

  // A switch to the same scene leaves the timeout as it is.
  engine().device().sleep_timeout = 17;
  Switch("MainMenu");
  Settle();
  EXPECT_EQ(Timeout(), 17);
  EXPECT_NE(SceneLoaderBase::FindOffer<SleeplessSceneOffer>(), nullptr);
}

}  // namespace
}  // namespace Kelvo::SceneSwitchTests
