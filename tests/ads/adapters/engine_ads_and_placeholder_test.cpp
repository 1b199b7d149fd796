// The two adapters that never show an ad: the engine maker's network, which checks its
// parameters but never starts, and the maker's placeholder, which starts at once and takes one
// listener of each type.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/adapters/engine_ads/engine_ads_provider.h"
#include "ads/adapters/kelvo_target/kelvo_target_provider.h"
#include "tests/ads/adapters/adapter_fixture.h"

namespace Kelvo::ADS::testing {
namespace {

using Adapters::EngineAdsProvider;
using Adapters::KelvoTargetProvider;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Only one provider of this kind can exist at a time, and its start ends with a log line. A game
// that waits for "started" or "failed" from it gets neither once its parameters are complete.
TEST_F(AdapterTest, TheEngineMakersNetworkChecksItsParametersAndNeverStarts) {
  auto provider = Start(EngineAdsProvider::Create(), "DEMO");
  // The provider from the line before is still held in the static instance, so Create returns null
  // instead of a second object.
  EXPECT_EQ(EngineAdsProvider::Create(), nullptr);
  EXPECT_THAT(provider_listener->Take(),
              ElementsAre("log EngineAds :: processing JSON params",
                          "log EngineAds :: initializing with [ GameID  banner_PlacementID  "
                          "inter_PlacementID  reward_PlacementID ]"));
  // The delays in the other adapters' tests show ten ticks to a second, so this waits about a
  // minute, far longer than their two or five seconds.
  Tick(600);
  EXPECT_THAT(provider_listener->Take(), IsEmpty());

  // Without clearing the static instance, Create would return null again and there would be
  // nothing to start.
  EngineAdsProvider::instance = nullptr;
  // GameID alone is not enough, since the placements are missing. Reports leaves out the log lines
  // that Take would return, so only the outcome is compared.
  Start(EngineAdsProvider::Create(), R"({"GameID": "3087516"})");
  EXPECT_THAT(provider_listener->Reports(),
              ElementsAre("failed init failure, not all params received"));
}

// A request for a size the banner accepts gets no answer at all, while showing it or asking for a
// bad size is answered with a failure.
TEST_F(AdapterTest, TheEngineMakersBannerIsNeverReady) {
  auto provider = Start(EngineAdsProvider::Create(), "DEMO");
  ASSERT_TRUE(Bind(*provider, AdType::Small));
  provider->RequestAd(AdType::Small, true, true);
  EXPECT_THAT(listener->Take(), IsEmpty());
  provider->ShowAd(AdType::Small);
  provider->HideAd(AdType::Small);
  // The two calls give one failure between them. The later ShowAd has no HideAd after it and the
  // failure still comes, which points to the show as its source.
  EXPECT_THAT(listener->Take(), ElementsAre("failed BannerHidden"));
  provider->ShowAd(AdType::Small);
  // The size is read from the listener at each request, so changing it after Bind is enough to
  // reach the size check.
  listener->size = AdSize::Smart_banner;
  provider->RequestAd(AdType::Small, true, true);
  EXPECT_THAT(listener->Take(), ElementsAre("failed BannerHidden", "failed NotSupportedSize"));
  EXPECT_FALSE(provider->IsAdReady(AdType::Small));

  // The rewarded agent is bound to the same listener, so the empty list below also proves that the
  // banner agent added nothing more.
  ASSERT_TRUE(Bind(*provider, AdType::Rewarded));
  provider->RequestAd(AdType::Rewarded, true, true);
  EXPECT_FALSE(provider->IsAdReady(AdType::Rewarded));
  EXPECT_THAT(listener->Take(), IsEmpty());
}

// The agents hold placements and event handlers that the provider's own calls never reach in these
// tests, so they are driven directly through their concrete types.
TEST_F(AdapterTest, TheEngineMakersNetworkKeepsWhatAnSdkWouldNeedUnused) {
  EXPECT_TRUE(EngineAdsProvider::IsSupported());
  EXPECT_FALSE(EngineAdsProvider::DEBUG_MODE);
  EXPECT_FALSE(EngineAdsProvider::TEST_MODE);
  auto provider = Start<EngineAdsProvider>(EngineAdsProvider::Create(), "DEMO");
  ASSERT_TRUE(Bind(*provider, AdType::Small));
  ASSERT_TRUE(Bind(*provider, AdType::Interstitial));
  // The getter returns a more general type. The cast gives null if the agent is of another class,
  // which is why both pointers are asserted before use.
  auto banner =
      std::dynamic_pointer_cast<EngineAdsProvider::BannerAgent>(provider->GetBannerAgent());
  auto interstitial = std::dynamic_pointer_cast<EngineAdsProvider::InterstitialAgent>(
      provider->GetInterstitialAgent());
  ASSERT_NE(banner, nullptr);
  ASSERT_NE(interstitial, nullptr);
  EXPECT_FALSE(banner->destroy_on_dispose);
  EXPECT_EQ(banner->placement(), "banner");
  EXPECT_EQ(interstitial->placement(), "video");

  // Setting parameters replaces the placement read from the settings, here "banner" by "banner-2".
  // A null agent is answered with false and is not dereferenced.
  EXPECT_TRUE(EngineAdsProvider::TrySetAdParams(banner.get(), "banner-2"));
  EXPECT_EQ(banner->placement(), "banner-2");
  EXPECT_FALSE(EngineAdsProvider::TrySetAdParams(nullptr, "banner-3"));

  // The banner's answers: nothing asked, ready told once, a failure with its message.
  banner->LoadBanner();
  // Two load events in a row give a single "loaded", so a repeated event from the SDK does not
  // reach the game twice.
  banner->OnLoad();
  banner->OnLoad();
  banner->OnError("no fill");
  EXPECT_THAT(listener->Take(), ElementsAre("loaded", "failed no fill"));
  // Neither call on the interstitial agent reports anything, not even the completion.
  interstitial->SetListeners();
  interstitial->AdCompleted();
  EXPECT_THAT(listener->Take(), IsEmpty());
}

// Empty settings are enough for this provider, and it reports its start without a tick passing.
TEST_F(AdapterTest, ThePlaceholderStartsAtOnceAndTakesOneListenerOfEachType) {
  auto provider = Start(KelvoTargetProvider::Create(), "");
  EXPECT_THAT(provider_listener->Take(), ElementsAre("started"));
  // The factory handed over with the start is the provider itself. The cast to the interface is
  // needed so that both sides are pointers of the same type to the same object.
  EXPECT_EQ(provider_listener->factory.get(), dynamic_cast<Core::IAdAgentFactory*>(provider.get()));
  for (AdType type : {AdType::Small, AdType::Interstitial, AdType::Rewarded}) {
    EXPECT_TRUE(Bind(*provider, type)) << ToString(type);
    // A second listener of the same type is refused and does not replace the first. The Google and
    // Kidoz providers accept a repeated Bind.
    EXPECT_FALSE(Bind(*provider, type)) << ToString(type);
    EXPECT_FALSE(provider->RequestAd(type, true, true));
    EXPECT_FALSE(provider->IsAdReady(type));
  }
  EXPECT_EQ(provider->GetMediationName(AdType::Small), "1.0");
  // Create gives a second object while the first is alive, so this provider is not limited to one.
  // A null listener raises an exception, where a refused one only gives false.
  const auto another = KelvoTargetProvider::Create();
  EXPECT_THROW(dynamic_cast<Core::IAdAgentFactory&>(*another).TrySetInterListener(nullptr),
               engine::ArgumentNullException);
}

// Broken settings do not stop the start: the parse error is logged once and the provider still
// reports "started".
TEST_F(AdapterTest, ThePlaceholderLogsAnUnreadableKitAndStartsWithTheDefaultOne) {
  Start(KelvoTargetProvider::Create(), "{broken");
  EXPECT_THAT(provider_listener->Take(), ElementsAre("started"));
  // The count is asserted first because indexing an empty list in the next line would be
  // undefined.
  ASSERT_EQ(ExceptionMessages().size(), 1u);
  EXPECT_THAT(ExceptionMessages()[0], ::testing::StartsWith("Ads Kelvo Target ArgumentException"));
}

}  // namespace
}  // namespace Kelvo::ADS::testing
