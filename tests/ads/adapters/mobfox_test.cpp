// The MobFox adapter and its bridge against a fake plug-in: one provider a run started a frame
// after its parameters, the bridge's object and entry points, banners placed in
// density-independent units, and the interstitial's ready flag.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/adapters/mobfox/mobfox_provider.h"
#include "ads/adapters/sdk_slot.h"
#include "ads/edition/device_orientation_monitor.h"
#include "engine/device.h"
#include "engine/objects/game_object.h"
#include "engine/platform.h"
#include "tests/ads/adapters/adapter_fixture.h"
#include "tests/support/ads/fake_mobfox_plugin.h"

namespace Kelvo::ADS::testing {
namespace {

using Adapters::MobFox;
using Adapters::MobFoxPlugin;
using Adapters::MobFoxProvider;
using Adapters::SdkSlot;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One id for each kind of ad the adapter serves. They come back in the plug-in's journal as "[b1]"
// and "[i1]", so an expectation shows at once which of the two a request carried.
constexpr const char* kBoth = R"({"banner_PublisherSiteID": "b1", "inter_PublisherSiteID": "i1"})";

// The cases watch the adapter from both sides. What it asks of the plug-in is read from the fake's
// journal, what it reports is read from the listeners, and FakeMobFoxPlugin::Answer plays the
// device calling back into the bridge.
class MobFoxTest : public AdapterTest {
 protected:
  void SetUp() override {
    AdapterTest::SetUp();
    // The fake has to be in the slot before a provider starts, because the start itself already
    // reaches the plug-in with "Connect".
    SdkSlot<MobFoxPlugin>::Install(plugin);
  }
  // Starts a provider and ticks once, which is the frame that brings "started". Both records are
  // then emptied, so "Connect" and the start's log lines stay out of a case's own expectations.
  // The outcome of the start is not checked here.
  std::shared_ptr<MobFoxProvider> Started(const std::string& settings = kBoth) {
    auto provider = Start<MobFoxProvider>(MobFoxProvider::Create(), settings);
    Tick();
    provider_listener->Take();
    plugin->journal.Take();
    return provider;
  }
  std::shared_ptr<FakeMobFoxPlugin> plugin = std::make_shared<FakeMobFoxPlugin>();
};

TEST_F(MobFoxTest, DemoStartsOneFrameLaterWithTheBridgesObject) {
  auto provider = Start<MobFoxProvider>(MobFoxProvider::Create(), "DEMO");
  // While `instance` holds a provider, Create gives null instead of a second one. The later parts
  // of this case therefore clear `instance` before they create again.
  EXPECT_EQ(MobFoxProvider::Create(), nullptr);
  EXPECT_THAT(provider_listener->Take(),
              ElementsAre("log MobFox :: processing JSON params",
                          "log MobFox :: processing params [ banner_PublisherSiteID "
                          " inter_PublisherSiteID ]"));
  engine::GameObject* bridge = engine::GameObject::Find(MobFox::object_name);
  ASSERT_NE(bridge, nullptr);
  // "Connect" is written before the Tick below, and "started" comes only after it.
  EXPECT_THAT(plugin->journal.Take(), ElementsAre("Connect"));
  Tick();
  EXPECT_THAT(provider_listener->Take(), ElementsAre("started"));
  EXPECT_EQ(provider->GetMediationName(AdType::Rewarded), "3.5.0");
  // The adapter serves no rewarded video, so this binding is refused with false.
  EXPECT_FALSE(provider->TrySetRewardedListener(listener));
  ASSERT_TRUE(Bind(*provider, AdType::Small));
  provider->RequestAd(AdType::Small, true, true);
  EXPECT_THAT(
      plugin->journal.Take(),
      ElementsAre("RequestBanner [aa00532f8656d1ec0226af3624dba9de] 320,540 320x50", "HideBanner"));
  engine().scenes().LoadNow("Other");
  Tick(2);
  // Comparing with the earlier pointer shows that the same object survived, not that a new one was
  // made under the same name.
  EXPECT_EQ(engine::GameObject::Find(MobFox::object_name), bridge);  // kept across scenes

  // A release run takes "DEMO" for no parameters.
  MobFoxProvider::instance = nullptr;
  engine::Current<engine::ApplicationState>::Get().development = false;
  Start(MobFoxProvider::Create(), "DEMO");
  Tick();
  // Reports leaves out the log lines that Take also returns, so only the outcome is compared.
  EXPECT_THAT(provider_listener->Reports(),
              ElementsAre("failed init failure, not all params received"));
  MobFoxProvider::instance = nullptr;
  Start(MobFoxProvider::Create(), "");
  // An empty text fails within Start itself; no Tick is needed before the report is there.
  EXPECT_THAT(provider_listener->Take(),
              ElementsAre("log MobFox :: processing JSON params",
                          "failed init failure, not all params received"));
}

TEST_F(MobFoxTest, BannersArePlacedInDensityIndependentUnits) {
  const struct {
    AdPosition position;
    const char* request;
  } cases[] = {
      {AdPosition::Bottom_Left, "RequestBanner [b1] 0,640 320x50"},
      {AdPosition::Middle_Centered, "RequestBanner [b1] 20,640 320x50"},
      {AdPosition::Top_Centered, "RequestBanner [b1] 20,0 320x50"},
      {AdPosition::Top_Right, "RequestBanner [b1] 360,0 320x50"},
      {AdPosition::Bottom_Right, "RequestBanner [b1] 360,640 320x50"},
      {AdPosition::Undefined, "RequestBanner [b1] 0,0 320x50"},
  };
  // 480 dpi is three times the base of 160, so 1080 by 1920 pixels become 360 by 640 units. A
  // centred banner 320 wide then starts at (360 - 320) / 2 = 20.
  engine::Screen::SetResolution(1080, 1920);
  engine::DeviceState::Current().dpi = 480;
  auto provider = Started();
  ASSERT_TRUE(Bind(*provider, AdType::Small));
  // The plug-in gives no answer in this loop, so no banner becomes ready and each pass sends a
  // request of its own.
  for (const auto& c : cases) {
    listener->position = c.position;
    provider->RequestAd(AdType::Small, true, false);
    // HideBanner follows the request at once, so a banner stays out of sight until ShowAd asks for
    // it.
    EXPECT_THAT(plugin->journal.Take(), ElementsAre(c.request, "HideBanner")) << c.request;
  }
  engine::DeviceState::Current().dpi = 0;  // taken as 160
  listener->position = AdPosition::Bottom_Left;
  provider->RequestAd(AdType::Small, true, false);
  // At 160 dpi a pixel is a unit, so the bottom is at 1920 where the same corner gave 640 at 480
  // dpi.
  EXPECT_THAT(plugin->journal.Take(),
              ElementsAre("RequestBanner [b1] 0,1920 320x50", "HideBanner"));

  // Without a size there is nothing to ask for: the agent reports the failure itself and the
  // plug-in is not called.
  listener->size = std::nullopt;
  provider->RequestAd(AdType::Small, false, true);
  EXPECT_THAT(listener->Take(), ElementsAre("failed SizeOrPositionError"));
  EXPECT_THAT(plugin->journal.Take(), IsEmpty());
}

TEST_F(MobFoxTest, TheBannerHearsTheBridgeAndAReadyBannerIsNotReportedTwice) {
  // Only the interstitial's id is given. The start still succeeds and the banner can still be
  // bound; its request simply carries an empty id, seen below as "[]".
  auto provider = Started(R"({"inter_PublisherSiteID": "i1"})");
  ASSERT_TRUE(Bind(*provider, AdType::Small));
  provider->RequestAd(AdType::Small, true, true);
  EXPECT_THAT(plugin->journal.Take(),
              ElementsAre(::testing::StartsWith("RequestBanner [] "), "HideBanner"));
  FakeMobFoxPlugin::Answer("bannerReady");
  FakeMobFoxPlugin::Answer("bannerReady");
  FakeMobFoxPlugin::Answer("bannerClicked");
  EXPECT_TRUE(provider->IsAdReady(AdType::Small));
  EXPECT_THAT(listener->Take(), ElementsAre("loaded", "click"));
  provider->ShowAd(AdType::Small);
  provider->HideAd(AdType::Small);
  EXPECT_THAT(plugin->journal.Take(), ElementsAre("ShowBanner", "HideBanner"));

  // The device's orientation monitor reaches the banner agent.
  DeviceOrientationMonitor::OnOrientationChanged.Invoke();
  // A turned device hides the banner and reports a failure; the banner is not placed again.
  EXPECT_THAT(plugin->journal.Take(), ElementsAre("HideBanner"));
  EXPECT_THAT(listener->Take(), ElementsAre("failed OrientationCHanged"));
  FakeMobFoxPlugin::Answer("bannerError", "no fill");
  EXPECT_THAT(listener->Take(), ElementsAre("failed no fill"));

  // A replaced agent is heard no more, neither by the bridge nor by the orientation monitor.
  auto second = std::make_shared<RecordingListener>();
  // Binding a second listener puts a new agent in the first one's place. Both sources are then
  // raised once more: if the old agent were still subscribed, its report would appear on
  // `listener`.
  ASSERT_TRUE(provider->TrySetBannerListener(second));
  FakeMobFoxPlugin::Answer("bannerReady");
  EXPECT_THAT(listener->Take(), IsEmpty());
  EXPECT_THAT(second->Take(), ElementsAre("loaded"));
  DeviceOrientationMonitor::OnOrientationChanged.Invoke();
  EXPECT_THAT(listener->Take(), IsEmpty());
  EXPECT_THAT(second->Take(), ElementsAre("failed OrientationCHanged"));
}

TEST_F(MobFoxTest, TheInterstitialShowsOnlyOnceThePlugInSaysItIsReady) {
  auto provider = Started();
  ASSERT_TRUE(Bind(*provider, AdType::Interstitial));
  // The refusal leaves no trace but a log line, so debug_mode is switched on for this one call.
  MobFox::debug_mode = true;
  provider->ShowAd(AdType::Interstitial);
  EXPECT_TRUE(log.Contains("MobFox :: ## MobFoxInterstitial - not ready! ##"));
  MobFox::debug_mode = false;
  // Emptied so that the checks below see only lines written while debug_mode is off.
  log.Clear();

  provider->RequestAd(AdType::Interstitial, true, true);
  EXPECT_TRUE(log.Contains("## Load MobFox Interstitial ##"));
  EXPECT_THAT(plugin->journal.Take(), ElementsAre("CreateInterstitial [i1]"));
  // Creating the interstitial is not enough. Until "interstitialReady" arrives, a show is dropped
  // and the journal stays empty.
  provider->ShowAd(AdType::Interstitial);
  EXPECT_THAT(plugin->journal.Take(), IsEmpty());
  FakeMobFoxPlugin::Answer("interstitialReady");
  EXPECT_TRUE(provider->IsAdReady(AdType::Interstitial));
  provider->ShowAd(AdType::Interstitial);
  EXPECT_THAT(plugin->journal.Take(), ElementsAre("ShowInterstitial"));
  for (const char* entry :
       {"interstitialShown", "interstitialClicked", "interstitialFinished", "interstitialClosed"})
    FakeMobFoxPlugin::Answer(entry);
  EXPECT_TRUE(log.Contains("OnInterstitialFinished"));
  EXPECT_FALSE(log.Contains("## Interstitial Shown ##"));  // the bridge's lines need debug_mode
  EXPECT_FALSE(provider->IsAdReady(AdType::Interstitial));
  FakeMobFoxPlugin::Answer("interstitalError", "expired");
  // "interstitialFinished" leaves only its log line and no report, and an error that comes after
  // the closing is still passed on.
  EXPECT_THAT(listener->Take(),
              ElementsAre("loaded", "shown", "click", "closed", "failed expired"));
}

}  // namespace
}  // namespace Kelvo::ADS::testing
