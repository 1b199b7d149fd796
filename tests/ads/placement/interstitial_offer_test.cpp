// The interstitial offer between scenes: the scenes it never asks after, the wrapper's paced
// request after every other, and the held switch that goes on when the close arrives; and the
// home-ads offer, which only keeps its scenes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <type_traits>

#include "ads/interop/manager_google.h"
#include "ads/placement/home_ads_offer.h"
#include "ads/placement/interstitial_ads_offer.h"
#include "framework/scene_management/scene_loader_base.h"
#include "tests/ads/interop/wrapper_fixture.h"

namespace Kelvo::ADS {
namespace {

using SceneManagement::InterstitialAdsOffer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class InterstitialOfferTest : public testing::WrapperTest {
 protected:
  void SetUp() override {
    WrapperTest::SetUp();
    // Without a delay the wrapper's pacing cannot hold back a request, so a missing call in these
    // tests has another cause.
    KelvoSettings::settings().ads_interstitial_delay = 0;
  }
  InterstitialAdsOffer offer;
};

struct LeavingCase {
  const char* scene;
  OfferReply reply;
};

// Scene names are compared whole. Scene11ValleyBall begins with Scene1, which is skipped, and
// still asks for an ad, and Scene1_End is skipped as an entry of its own. A test by prefix would
// break the last row.
const LeavingCase kLeaving[] = {
    {"None", OfferReply::Skipped},
    {"MainMenu", OfferReply::Skipped},
    {"RateMeScene", OfferReply::Skipped},
    {"HomeADSBox", OfferReply::Skipped},
    {"Scene1", OfferReply::Skipped},
    {"Scene1_End", OfferReply::Skipped},
    {"Scene6", OfferReply::Skipped},
    {"Scene2", OfferReply::ShowWithAds},
    {"Scene2_End", OfferReply::ShowWithAds},
    {"Scene7", OfferReply::ShowWithAds},
    {"Scene11ValleyBall", OfferReply::ShowWithAds},
};

TEST_F(InterstitialOfferTest, LeavingAnExcludedSceneAsksNothing) {
  for (const LeavingCase& c : kLeaving) {
    SCOPED_TRACE(c.scene);
    manager->calls.clear();
    EXPECT_EQ(offer.TryShow(c.scene, "MainMenu"), c.reply);
    EXPECT_EQ(manager->calls.size(), c.reply == OfferReply::ShowWithAds ? 1u : 0u);
    // Lets the closed event that follows an unshown ad go by before the next scene is tried.
    Tick();
  }
}

TEST_F(InterstitialOfferTest, ItIsTheLastOfferAndNeverEmpty) {
  EXPECT_EQ(offer.priority(), -300);
  EXPECT_FALSE(offer.IsEmpty());
  EXPECT_TRUE(offer.IsValid());
  EXPECT_EQ(offer.OfferScene(), std::nullopt);
  RegisterAdsSceneOffers();
  EXPECT_NE(SceneManagement::SceneLoaderBase::FindOffer<InterstitialAdsOffer>(), nullptr);

  // Whether an offer is empty is judged by its set of excluded scenes: this one has an empty set
  // and counts as empty, while the real offer has scenes in its set and does not.
  struct NoScenes : Core::InterstitialAdsBaseOffer {
    const std::set<std::string>* NotAllowedScenes() override { return &none; }
    std::set<std::string> none;
  } empty;
  EXPECT_TRUE(empty.IsEmpty());
}

TEST_F(InterstitialOfferTest, WithAdsOffTheHeldSwitchGoesOnTheNextFrame) {
  ManagerGoogle::DisableAdmob();
  const int64_t frame = engine::Time::frameCount();
  // The reply is ShowWithAds even though no ad can come. It tells the loader to wait for the
  // closed event, so that event must be sent without an ad too, or the switch would never go on.
  // It arrives one frame after the request, hence "@1".
  EXPECT_EQ(offer.TryShow("Scene2", "Scene2_End"), OfferReply::ShowWithAds);
  EXPECT_THAT(manager->calls, IsEmpty());
  Tick();
  EXPECT_THAT(EventsSince(frame), ElementsAre("InterstitialClosed @1"));
}

TEST_F(InterstitialOfferTest, TheHomeAdsOfferKeepsTheLastLevelAndDoesNothingElse) {
  using PopularNotify::HomeAdsOffer;
  // The three ways of making the offer must give the same list; the flag has no influence on it.
  for (const HomeAdsOffer& home : {HomeAdsOffer(), HomeAdsOffer(true), HomeAdsOffer(false)})
    EXPECT_THAT(home.home_ads_after_end, ElementsAre("Scene12"));

  const int64_t frame = engine::Time::frameCount();
  // Counting log lines as well catches a call that shows no ad and raises no event but still
  // writes something.
  const size_t lines = log.Entries().size();
  HomeAdsOffer::ForceShowNextScene();
  Tick();
  EXPECT_THAT(manager->calls, IsEmpty());
  EXPECT_THAT(EventsSince(frame), IsEmpty());
  EXPECT_EQ(log.Entries().size(), lines);
  // No scene offer: the scene loader can never list it.
  static_assert(!std::is_base_of_v<ISceneOffer, HomeAdsOffer>);
}

}  // namespace
}  // namespace Kelvo::ADS
