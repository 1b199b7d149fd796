// The AppLovin adapter against a fake SDK: one SDK key a run, zones taken once, the table of the
// SDK's event texts, the banner's watch on air (drawn within a second, refreshed after 30
// seconds on air), and the utilities nothing in the game calls.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/adapters/applovin/applovin_provider.h"
#include "ads/sdk/sdk_slot.h"
#include "engine/device.h"
#include "engine/objects/game_object.h"
#include "framework/settings/kelvo_settings.h"
#include "tests/ads/adapters/adapter_fixture.h"
#include "tests/support/ads/fake_applovin_sdk.h"

namespace Kelvo::ADS::testing {
namespace {

using Adapters::AppLovinProvider;
using Adapters::AppLovinSdk;
using Sdk::SdkSlot;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr const char* kZones =
    R"({"SDK_KEY": "key-1", "banner_zoneID": "zb", "inter_zoneID": "zi", "reward_zoneID": "zr"})";

// Each test gets its own fake SDK, placed in the slot before a provider is created, so the
// adapter's calls land in that fake's journal.
class AppLovinTest : public AdapterTest {
 protected:
  void SetUp() override {
    AdapterTest::SetUp();
    SdkSlot<AppLovinSdk>::Install(sdk);
  }
  // A provider with `settings`, started (1.5 s later).
  std::shared_ptr<AppLovinProvider> Started(const std::string& settings = kZones) {
    auto provider = Start<AppLovinProvider>(AppLovinProvider::Create(), settings);
    // A tick is a tenth of a second; 16 of them outlast the start's 1.5 s delay. Both journals are
    // then emptied, so a test reads only what it causes itself.
    Tick(16);
    provider_listener->Take();
    sdk->journal.Take();
    return provider;
  }
  std::shared_ptr<FakeAppLovinSdk> sdk = std::make_shared<FakeAppLovinSdk>();
};

// Three providers share the run. The first two have the same key and different zones, so the SDK
// is set up once for both; the third brings another key and is refused at once, without waiting
// for the delay.
TEST_F(AppLovinTest, TheSdkStartsOnceUnderOneKeyAndEveryProviderWithItStarts) {
  auto first = Start(AppLovinProvider::Create(), kZones);
  auto second = Start(AppLovinProvider::Create(), R"({"SDK_KEY": "key-1", "inter_zoneID": "z2"})");
  auto other = Start(AppLovinProvider::Create(), R"({"SDK_KEY": "key-2", "inter_zoneID": "z3"})");
  EXPECT_THAT(sdk->journal.Take(),
              ElementsAre("SetUnityAdListener [Applovin]EventLisntener", "SetSdkKey",
                          "InitializeSdk", "SetTestAdsEnabled false", "SetVerboseLoggingOn false"));
  EXPECT_NE(engine::GameObject::Find("[Applovin]EventLisntener"), nullptr);
  EXPECT_THAT(provider_listener->Reports(),
              ElementsAre("failed the SDK already runs with another SDK key"));
  // Brackets the delay: at 1.4 s nothing is reported, and by 1.6 s both providers with the
  // accepted key have started.
  Tick(14);
  EXPECT_THAT(provider_listener->Reports(), IsEmpty());
  Tick(2);
  EXPECT_THAT(provider_listener->Reports(), ElementsAre("started", "started"));
  for (const std::string& line : provider_listener->journal.Lines())
    EXPECT_EQ(line.find("key-"), std::string::npos) << line;

  // Consent reaches the SDK once: the first provider's answer is passed on, and the second's
  // contrary one leaves no line in the journal.
  first->SetConsent(true);
  second->SetConsent(false);
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("SetHasUserConsent true"));
}

TEST_F(AppLovinTest, AStartNeedsAKeyAndAZone) {
  // In turn: a key without a zone, a zone without a key, and no parameters at all. All give the
  // same failure, and they give it without any tick.
  for (const char* text : {R"({"SDK_KEY": "k"})", R"({"inter_zoneID": "z"})", ""}) {
    Start(AppLovinProvider::Create(), text);
    EXPECT_THAT(provider_listener->Reports(), ElementsAre("failed not all params received"))
        << text;
  }
  // The fixture sets options.development, which is what lets the word DEMO replace real parameters
  // and turns the SDK's test ads on.
  Start(AppLovinProvider::Create(), "DEMO");
  EXPECT_THAT(sdk->journal.Take(), Contains("SetTestAdsEnabled true"));
  // No time has passed, so no start is reported yet. The log line says that a key is set without
  // printing it.
  EXPECT_THAT(provider_listener->Take(),
              ElementsAre("log AppLovin :: processing params [ SDK key set ]"));
}

TEST_F(AppLovinTest, EachZoneHasOneAgentAndTypesWithoutAZoneHaveNone) {
  auto only_inter = Started(R"({"SDK_KEY": "key-1", "inter_zoneID": "zi"})");
  EXPECT_FALSE(Bind(*only_inter, AdType::Small));
  EXPECT_FALSE(Bind(*only_inter, AdType::Rewarded));
  EXPECT_TRUE(Bind(*only_inter, AdType::Interstitial));
  // A second provider with the same key starts normally, but zone zi already belongs to the first
  // provider's agent, so binding it again is refused.
  auto same_zone = Started(R"({"SDK_KEY": "key-1", "inter_zoneID": "zi"})");
  EXPECT_FALSE(Bind(*same_zone, AdType::Interstitial));
}

TEST_F(AppLovinTest, TheSdksEventTextsReachTheAgentOfTheirZone) {
  auto provider = Started();
  auto banner = std::make_shared<RecordingListener>();
  auto interstitial = std::make_shared<RecordingListener>();
  auto rewarded = std::make_shared<RecordingListener>();
  ASSERT_TRUE(provider->TrySetBannerListener(banner));
  ASSERT_TRUE(provider->TrySetInterListener(interstitial));
  ASSERT_TRUE(provider->TrySetRewardedListener(rewarded));
  // A row holds the SDK's text, written as event and zone around a bar, the one listener that must
  // hear it, and the line it notes. A null listener means that nobody may hear it: the zone is
  // unknown, the ad type is absent, or the event is unknown.
  const struct {
    const char* text;
    RecordingListener* to;
    const char* heard;
  } cases[] = {
      {"LOADEDINTER|zi", interstitial.get(), "loaded"},
      {"LOADINTERFAILED|zi", interstitial.get(), "failed "},
      {"DISPLAYEDINTER|zi", interstitial.get(), "shown"},
      {"HIDDENINTER|zi", interstitial.get(), "closed"},
      {"CLICKEDINTER|zi", interstitial.get(), "click"},
      {"LOADEDREWARD|zr", rewarded.get(), "loaded"},
      {"APPROVEDREWARD|zr", rewarded.get(), "completed"},
      {"HIDDENREWARD|zr", rewarded.get(), "closed"},
      {"LOADEDBANNER|zb", banner.get(), "loaded"},
      {"CLICKEDBANNER|zb", banner.get(), "click"},
      {"LOADEDINTER|elsewhere", nullptr, nullptr},
      {"LOADED|zi", nullptr, nullptr},
      {"SOMETHINGINTER|zi", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    OnOtherThread([&] { AppLovinProvider::OnEventReceived(c.text); });
    // All three listeners are read after every event, so an event delivered to the wrong agent
    // fails as surely as a lost one. The failed load brings no reason, which is why its expected
    // line ends in a space.
    for (RecordingListener* each : {banner.get(), interstitial.get(), rewarded.get()}) {
      const std::vector<std::string> heard = each->Take();
      if (each == c.to)
        EXPECT_THAT(heard, ElementsAre(c.heard)) << c.text;
      else
        EXPECT_THAT(heard, IsEmpty()) << c.text;
    }
  }
  sdk->Send("DISPLAYEDBANNER|zb");
  // Being displayed is kept in the agent's own field and not read from the listener; the cast to
  // the concrete type gives access to it.
  auto* agent = dynamic_cast<AppLovinProvider::BannerAgent*>(provider->GetBannerAgent().get());
  EXPECT_EQ(agent->is_visible, 1);
}

TEST_F(AppLovinTest, TheBannerServes320x50AloneAndMustBeDrawnWithinASecond) {
  auto provider = Started();
  ASSERT_TRUE(Bind(*provider, AdType::Small));
  // The size is checked before the SDK is touched: a refused size leaves the SDK journal empty.
  listener->size = AdSize::IAB_medium_rectangle_300x250;
  provider->RequestAd(AdType::Small, true, true);
  EXPECT_THAT(listener->Take(), ElementsAre("failed NotSupportedSize"));
  EXPECT_THAT(sdk->journal.Take(), IsEmpty());

  listener->size = AdSize::Standard_banner_320x50;
  listener->position = AdPosition::Top_Right;
  provider->RequestAd(AdType::Small, true, true);
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("SetAdPosition -30000 -40000", "LoadAd zb"));
  AppLovinProvider::OnEventReceived("LOADEDBANNER|zb");
  provider->ShowAd(AdType::Small);
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("ShowAd zb"));
  listener->Take();
  // No DISPLAYEDBANNER follows the ShowAd, so after 1.1 s the watch takes the banner down and
  // reports a failure.
  Tick(11);
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("HideAd"));
  EXPECT_THAT(listener->Take(), ElementsAre("failed ad failed to render"));
}

TEST_F(AppLovinTest, ABannerOnAirIsRefreshedAfterThirtySecondsOnAirCountedAcrossAHide) {
  auto provider = Started();
  ASSERT_TRUE(Bind(*provider, AdType::Small));
  auto* agent = dynamic_cast<AppLovinProvider::BannerAgent*>(provider->GetBannerAgent().get());
  provider->RequestAd(AdType::Small, true, true);
  AppLovinProvider::OnEventReceived("LOADEDBANNER|zb");
  // Raises the display event straight after the show, which satisfies the one-second watch;
  // without it the banner would be hidden and never reach its refresh. The journal is cleared so
  // that later checks see only refresh loads.
  const auto show = [&] {
    provider->ShowAd(AdType::Small);
    AppLovinProvider::OnEventReceived("DISPLAYEDBANNER|zb");
    sdk->journal.Take();
  };
  show();
  // On-air time is counted in whole seconds. After 30.5 s the count is 30 and nothing is loaded;
  // the next 10 ticks take it to 31 and bring the load.
  Tick(305);
  EXPECT_THAT(sdk->journal.Take(), IsEmpty());
  Tick(10);
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("LoadAd zb"));
  // The fresh banner arrives on air: shown at once, unheard by the listener.
  listener->Take();
  AppLovinProvider::OnEventReceived("LOADEDBANNER|zb");
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("ShowAd zb"));
  EXPECT_THAT(listener->Take(), IsEmpty());
  AppLovinProvider::OnEventReceived("DISPLAYEDBANNER|zb");

  // The refresh began a new count, so 12.5 s later it stands at 12.
  Tick(125);
  EXPECT_EQ(agent->on_air_time, 12);
  provider->HideAd(AdType::Small);
  Tick(50);
  show();
  // The count goes on from 12: 18.5 s more make 30, still no load, and one further second makes
  // 31. Had the 5 s spent hidden been counted, the load would have come within these 185 ticks.
  Tick(185);
  EXPECT_THAT(sdk->journal.Take(), Not(Contains("LoadAd zb")));
  Tick(10);
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("LoadAd zb"));
}

TEST_F(AppLovinTest, TheUtilitiesReadTheScreenTheRegistriesAndTheBanner) {
  // Turning needs a portrait and a landscape position allowed together; two landscapes, or
  // portrait alone, do not count.
  const struct {
    engine::Autorotation allowed;
    bool turns;
  } screens[] = {
      {{.portrait = false, .landscape_left = true, .landscape_right = true}, false},
      {{.portrait = true, .landscape_left = false, .landscape_right = false}, false},
      {{.portrait = true, .landscape_left = true, .landscape_right = false}, true},
      {{.portrait_upside_down = true, .landscape_left = false, .landscape_right = true}, true},
  };
  for (const auto& screen : screens) {
    // Asked anew each time: the screen's permissions may change during a run.
    engine().device().autorotation = screen.allowed;
    EXPECT_EQ(AppLovinProvider::CanChangeOrientation(), screen.turns);
  }

  auto provider = Started();
  ASSERT_TRUE(Bind(*provider, AdType::Small));
  ASSERT_TRUE(Bind(*provider, AdType::Interstitial));
  // Rewarded has a zone in the settings but was never bound, so its registry exists and is empty:
  // it is binding that enters an agent, not starting the provider.
  const struct {
    AdType type;
    const char* zone;
    std::shared_ptr<Core::IAdAgent> agent;
  } registries[] = {
      {AdType::Small, "zb", provider->GetBannerAgent()},
      {AdType::Interstitial, "zi", provider->GetInterstitialAgent()},
      {AdType::Rewarded, nullptr, nullptr},
  };
  for (const auto& r : registries) {
    SCOPED_TRACE(ToString(r.type));
    const AppLovinProvider::Container* registry = AppLovinProvider::GetContainer(r.type);
    ASSERT_NE(registry, nullptr);
    // The sizes are exact, so an agent left over from another provider would show up here.
    ASSERT_EQ(registry->size(), r.agent ? 1u : 0u);
    if (r.agent) {
      EXPECT_EQ(std::dynamic_pointer_cast<Core::IAdAgent>(registry->at(r.zone)), r.agent);
    }
  }
  // Types the adapter does not serve have no registry at all, unlike Rewarded, which has an empty
  // one.
  EXPECT_EQ(AppLovinProvider::GetContainer(AdType::Native), nullptr);
  EXPECT_EQ(AppLovinProvider::GetContainer(AdType::None), nullptr);

  auto* banner = dynamic_cast<AppLovinProvider::BannerAgent*>(provider->GetBannerAgent().get());
  // Drives the agent directly, not through the provider. RenderAd sets on_air at once, while
  // visibility follows only the SDK's DISPLAYEDBANNER and HIDDENBANNER events.
  banner->RequestAd();
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("LoadAd zb"));
  banner->RenderAd();
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("ShowAd zb"));
  EXPECT_TRUE(banner->on_air);
  EXPECT_EQ(banner->is_visible, 0);
  EXPECT_FALSE(banner->IsVisible());
  AppLovinProvider::OnEventReceived("DISPLAYEDBANNER|zb");
  EXPECT_TRUE(banner->IsVisible());
  AppLovinProvider::OnEventReceived("HIDDENBANNER|zb");
  EXPECT_FALSE(banner->IsVisible());
}

}  // namespace
}  // namespace Kelvo::ADS::testing
