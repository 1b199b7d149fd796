// The whole mediation chain with every adapter registered: the ads manager builds a provider for
// each network a mediation record names, the banner manager walks its stack on the engine's
// virtual clock past a network that never starts, and the networks' events (also from their own
// threads) reach the ads facade as a banner, an interstitial and a rewarded video are shown. On
// the editor platform the test provider loads with its delay and failure rate and draws its mock
// banner.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "ads/adapters/all_adapters.h"
#include "ads/mediation/ad_network.h"
#include "ads/mediation/ads_manager.h"
#include "ads/mediation/ads_settings.h"
#include "ads/mediation/banner_manager.h"
#include "ads/mediation/provider_registry.h"
#include "ads/sdk/sdk_slot.h"
#include "ads/test_provider/dummy_provider.h"
#include "engine/gui.h"
#include "engine/platform.h"
#include "engine/render/draw_list.h"
#include "engine/render/surface.h"
#include "framework/ads_interop/ads_interop.h"
#include "tests/ads/ads_fixture.h"
#include "tests/support/ads/fake_google_sdk.h"
#include "tests/support/ads/fake_mobfox_plugin.h"
#include "tests/support/ads/fake_mytarget_sdk.h"
#include "tests/support/ads/sdk_journal.h"

namespace Kelvo::ADS::testing {
namespace {

using Core::AdNetwork;
using Core::AdsManager;
using Core::AdsSettingsData;
using Core::BannerManager;
using Core::MediationInfo;
using Sdk::SdkSlot;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kGoogle =
    R"({"AppID": "", "banner_AdUnit": "unit/banner", "inter_AdUnit": "unit/inter"})";
constexpr const char* kGoogleRewarded = R"({"reward_AdUnit": "unit/rewarded"})";

// A record naming every network, with a network no adapter knows; the banners go to the engine
// maker's network (which never starts on a phone), then AdMob, then myTarget.
std::shared_ptr<AdsSettingsData> EveryNetwork() {
  auto record = std::make_shared<AdsSettingsData>();
  const std::pair<const char*, const char*> entries[] = {
      {AdNetwork::EngineAds, "DEMO"},
      {AdNetwork::Admob, kGoogle},
      {AdNetwork::AdmobRewarded, kGoogleRewarded},
      {AdNetwork::MyTarget, "DEMO"},
      {AdNetwork::MobFox, "DEMO"},
      {AdNetwork::Facebook, "DEMO"},
      {AdNetwork::Kidoz, "DEMO"},
      {AdNetwork::Applovin, "DEMO"},
      {AdNetwork::Chartboost, "DEMO"},
      {AdNetwork::InMobi, "DEMO"},
      {AdNetwork::Vungle, "DEMO"},
      {AdNetwork::KelvoTarget, ""},
      {AdNetwork::StartApp, "{}"},
      {AdNetwork::Dummy, ""},
  };
  for (const auto& [net, settings] : entries)
    record->providers.push_back(std::make_shared<MediationInfo>(net, "", settings));
  record->Banner = std::vector<int>{0, 1, 3};
  record->Interstitial = std::vector<int>{1};
  record->Rewarded = std::vector<int>{2};
  return record;
}

class MediationChainTest : public AdsTest {
 protected:
  explicit MediationChainTest(engine::Platform platform = engine::Platform::Android)
      : AdsTest(platform) {
    options.development = true;  // "DEMO" parameters are honoured
  }
  void SetUp() override {
    AdsTest::SetUp();
    SdkSlot<Adapters::GoogleMobileAdsSdk>::Install(google);
    SdkSlot<Adapters::MyTargetSdk>::Install(mytarget);
    SdkSlot<Adapters::MobFoxPlugin>::Install(mobfox);
    Adapters::RegisterAllAdapters();
    Core::ProviderRegistry::Register(
        {"DummyProvider", {AdNetwork::Dummy, true}, &TestProvider::DummyProvider::Create});
    manager = std::make_shared<AdsManager>();
    AdsInterop::manager = manager;
    for (auto* event : {&AdsInterop::OnInterstitialShown, &AdsInterop::OnInterstitialClosed,
                        &AdsInterop::OnRewardedShown, &AdsInterop::OnRewardedCompleted,
                        &AdsInterop::OnRewardedClosed}) {
      const char* name = event == &AdsInterop::OnInterstitialShown    ? "interstitial shown"
                         : event == &AdsInterop::OnInterstitialClosed ? "interstitial closed"
                         : event == &AdsInterop::OnRewardedShown      ? "rewarded shown"
                         : event == &AdsInterop::OnRewardedCompleted  ? "rewarded completed"
                                                                      : "rewarded closed";
      *event += engine::Callback<void()>::FromLambda([this, name] {
        facade.push_back(std::string(name) +
                         (std::this_thread::get_id() == main_thread ? "" : " off the main thread"));
      });
    }
  }
  // The ads manager made from `record`, with a banner manager over its providers as a build
  // that shows banners makes one, the ads switched on.
  void Build(const std::shared_ptr<AdsSettingsData>& record) {
    AdsManager::enabled = true;
    manager->CreateOrUpdateProviders(record);
    banners = std::make_shared<BannerManager>(record->Banner, AdsManager::all_providers, nullptr);
    AdsManager::banner_manager = banners;
    banners->EnableStep();
  }
  std::shared_ptr<Core::ProviderStatus> Provider(int index) const {
    return AdsManager::all_providers.at(index);
  }
  float Now() const { return static_cast<float>(engine::Time::time()); }
  void TickFor(double seconds) {
    const double end = engine::Time::time() + seconds;
    while (engine::Time::time() < end)
      Tick();
  }

  std::shared_ptr<FakeGoogleSdk> google = std::make_shared<FakeGoogleSdk>();
  std::shared_ptr<FakeMyTargetSdk> mytarget = std::make_shared<FakeMyTargetSdk>();
  std::shared_ptr<FakeMobFoxPlugin> mobfox = std::make_shared<FakeMobFoxPlugin>();
  std::shared_ptr<AdsManager> manager;
  std::shared_ptr<BannerManager> banners;
  std::vector<std::string> facade;
  const std::thread::id main_thread = std::this_thread::get_id();
};

TEST_F(MediationChainTest, EveryNamedNetworkGetsAProviderAndTheChainShowsEachAdType) {
  Build(EveryNetwork());
  // Every network with an adapter has its provider; the unknown one and the editor's test
  // provider (on a phone) have none.
  for (size_t i = 0; i < 14; ++i) {
    const bool made = i != 12 && i != 13;
    EXPECT_EQ(Provider(static_cast<int>(i)) != nullptr, made) << i;
  }
  EXPECT_TRUE(log.Contains("no provider is registered for the network StartApp"));

  // The banner stack: the engine maker's network starts and never reports, AdMob starts at once
  // and is asked for a banner.
  TickFor(1.5);
  EXPECT_EQ(Provider(0)->state, AdStatus::Loading);
  EXPECT_EQ(Provider(1)->state, AdStatus::Idle);
  EXPECT_THAT(google->journal.Take(),
              Contains("CreateBannerView unit/banner (320 : 50) Bottom_Centered"));
  ASSERT_EQ(google->banners.size(), 1u);

  // The banner loads on the network's thread; the facade hears it on the main thread.
  OnOtherThread([&] { google->banners.back()->OnAdLoaded.Raise(); });
  Tick();
  EXPECT_THAT(statuses, Contains("Small AdMob ready"));
  AdsInterop::ShowBannerAd(true);
  EXPECT_THAT(google->journal.Take(), ElementsAre("banner.Show"));
  std::string label, mediation;
  manager->GetLastInfo(AdType::Small, label, mediation);
  EXPECT_EQ(label, "AdMob");
  EXPECT_EQ(mediation, "BannerAdapter");

  // Five seconds after its start the silent network is given up, and the walk falls through to
  // myTarget, which starts at once and is asked for a banner.
  EXPECT_THAT(mytarget->views, IsEmpty());
  TickFor(5);
  EXPECT_EQ(Provider(0)->state, AdStatus::Timeout);
  EXPECT_EQ(Provider(3)->state, AdStatus::Idle);
  ASSERT_EQ(mytarget->views.size(), 1u);
  EXPECT_THAT(mytarget->journal.Take(), Contains("view.Load 320x50 at 320,490"));
  EXPECT_EQ(banners->active_index, 1);  // the shown banner stays

  // The interstitial: AdMob's agent is bound to the interstitial manager's listener.
  const std::shared_ptr<Core::InterstitialManager> interstitials = AdsManager::interstitial_manager;
  ASSERT_EQ(interstitials->status[0]->status(), AdStatus::Idle);
  ASSERT_TRUE((*interstitials)[0]->Request(AdType::Interstitial, AdPosition::Undefined));
  ASSERT_EQ(google->interstitials.size(), 1u);
  google->interstitials.back()->loaded = true;
  google->interstitials.back()->OnAdLoaded.Raise();
  Tick();
  EXPECT_THAT(statuses, Contains("Interstitial AdMob ready"));
  EXPECT_EQ((*interstitials)[0]->ShowAd(AdType::Interstitial), "InterstitialAdapter");
  google->interstitials.back()->OnAdOpening.Raise();
  OnOtherThread([&] { google->interstitials.back()->OnAdClosed.Raise(); });
  Tick(3);
  EXPECT_THAT(facade, ElementsAre("interstitial shown", "interstitial closed"));

  // The rewarded video: its provider is started as the stack would start it.
  facade.clear();
  Provider(2)->Init();
  Tick();
  const std::shared_ptr<Core::RewardedManager> rewarded = AdsManager::rewarded_manager;
  ASSERT_EQ(rewarded->status[0]->status(), AdStatus::Idle);
  ASSERT_TRUE((*rewarded)[0]->Request(AdType::Rewarded, AdPosition::Undefined));
  google->rewarded->loaded = true;
  google->rewarded->OnAdLoaded.Raise();
  Tick();
  EXPECT_THAT(statuses, Contains("Rewarded AdMobRewarded ready"));
  (*rewarded)[0]->ShowAd(AdType::Rewarded);
  OnOtherThread([&] {
    google->rewarded->OnAdOpening.Raise();
    google->rewarded->OnAdRewarded.Raise();
    google->rewarded->OnAdClosed.Raise();
  });
  EXPECT_THAT(facade, IsEmpty());  // nothing inside the network's callback
  Tick(3);
  EXPECT_THAT(facade, ElementsAre("rewarded shown", "rewarded completed", "rewarded closed"));
}

// A release run never uses the networks' demonstration accounts: "DEMO" is no parameters.
TEST_F(MediationChainTest, DemonstrationParametersAreRefusedInAReleaseRun) {
  engine::Current<engine::ApplicationState>::Get().development = false;
  auto record = EveryNetwork();
  Build(record);
  for (size_t i = 0; i < record->providers.size(); ++i) {
    if (record->providers[i]->settings == "DEMO" && Provider(static_cast<int>(i)))
      Provider(static_cast<int>(i))->Init();
  }
  TickFor(6);
  for (size_t i = 0; i < record->providers.size(); ++i) {
    const auto& info = record->providers[i];
    if (info->settings != "DEMO" || !Provider(static_cast<int>(i)))
      continue;
    EXPECT_EQ(Provider(static_cast<int>(i))->state, AdStatus::InitFailed) << info->net;
    EXPECT_THAT(Provider(static_cast<int>(i))->error_message,
                ::testing::HasSubstr("not all params received"))
        << info->net;
  }
  EXPECT_THAT(mytarget->journal.Take(), IsEmpty());
}

class EditorChainTest : public MediationChainTest {
 protected:
  EditorChainTest() : MediationChainTest(engine::Platform::Editor) {}
};

// The editor's rules name the test provider alone; its banner fails with its failure rate, loads
// after its delay once the rate is 0, and is drawn over the game at the bottom.
TEST_F(EditorChainTest, TheTestProviderLoadsAfterItsDelayAndDrawsItsMockBanner) {
  std::shared_ptr<AdsSettingsData> rules;
  Core::AdsSettings::Load([&](const std::shared_ptr<AdsSettingsData>& data) { rules = data; });
  ASSERT_NE(rules, nullptr);
  Build(rules);
  auto dummy = std::dynamic_pointer_cast<TestProvider::DummyProvider>(Provider(0)->provider);
  ASSERT_NE(dummy, nullptr);
  dummy->request_delay = 2;
  dummy->fail_percent = 1;
  TickFor(1.3);
  EXPECT_EQ(banners->status[0]->status(), AdStatus::Loading);
  TickFor(2.1);
  EXPECT_EQ(banners->status[0]->status(), AdStatus::Error);
  EXPECT_EQ(banners->status[0]->GetError(), "No Fill");

  dummy->fail_percent = 0;
  AdsInterop::ShowBannerAd(true);
  TickFor(15 + 2 + 2.5);  // the error's interval, the poll, the delay
  ASSERT_TRUE(dummy->banner_ready);
  EXPECT_TRUE(dummy->banner_visible);
  EXPECT_EQ(banners->active_index, 0);

  engine::Gui::Current().RunDrawers();
  const engine::DrawList frame = engine::CollectDrawList();
  const engine::DrawItem* box = nullptr;
  for (size_t i = 0; i + 1 < frame.items.size(); ++i) {
    if (frame.items[i + 1].text.find(" BANNER_AD ") != std::string::npos)
      box = &frame.items[i];
  }
  ASSERT_NE(box, nullptr);
  // Half-transparent green over the game, at the bottom centre.
  EXPECT_EQ(box->rect.y, 0);
  EXPECT_EQ(box->rect.x + box->rect.width / 2, 960);
  EXPECT_GT(box->rect.width, box->rect.height);
  engine::Surface surface;
  surface.Paint(frame);
  const engine::Texture2D picture = surface.Read();
  const auto at = [&](float x, float y) {
    return picture.GetPixel(static_cast<int>(x), picture.height() - 1 - static_cast<int>(y));
  };
  const auto green = [](engine::Color32 c) { return c.g > c.r + 40 && c.g > c.b + 40; };
  const engine::Rect r = box->rect;
  int inside = 0;
  for (const float fx : {0.05f, 0.1f, 0.9f, 0.95f}) {
    for (const float fy : {0.1f, 0.5f, 0.9f})
      inside += green(at(r.x + r.width * fx, r.y + r.height * fy)) ? 1 : 0;
  }
  EXPECT_EQ(inside, 12);
  EXPECT_FALSE(green(at(960, r.height + 20)));
  EXPECT_FALSE(green(at(r.x - 10, r.height / 2)));
  EXPECT_FALSE(green(at(r.x + r.width + 10, r.height / 2)));
}

}  // namespace
}  // namespace Kelvo::ADS::testing
