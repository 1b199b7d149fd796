// The myTarget adapter against a fake SDK: the slots it serves, the start at once with the
// child flag as age restriction, banners in the SDK's three sizes placed in density-independent
// units, and the interstitial and rewarded video from load to dismissal.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/adapters/mytarget/mytarget_provider.h"
#include "ads/sdk/device_orientation_monitor.h"
#include "ads/sdk/sdk_slot.h"
#include "engine/device.h"
#include "engine/platform.h"
#include "tests/ads/adapters/adapter_fixture.h"
#include "tests/support/ads/fake_mytarget_sdk.h"

namespace Kelvo::ADS::testing {
namespace {

using Adapters::DensityScreen;
using Adapters::MyTargetProvider;
using Adapters::MyTargetSdk;
using Sdk::SdkSlot;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The slots are JSON numbers, not strings. Each kind of ad has a different one, so
// "CreateInterstitial 22" in the journal can only mean the interstitial and 33 the rewarded video.
constexpr const char* kAll = R"({"banner_SlotID": 11, "inter_SlotID": 22, "reward_SlotID": 33})";

// The fake keeps the views and interstitials it hands out, so a case can take the latest with
// back() and raise the SDK's events on it. Calls to the SDK are read from its journal, and the
// adapter's reports from the listeners.
class MyTargetTest : public AdapterTest {
 protected:
  void SetUp() override {
    AdapterTest::SetUp();
    // Needed before a provider starts, since the start already sets the debug mode and the age
    // restriction on the SDK.
    SdkSlot<MyTargetSdk>::Install(sdk);
  }
  // No Tick is needed, as the start is reported within Start. Both records are emptied, so a case
  // sees only what it causes itself.
  std::shared_ptr<MyTargetProvider> Started(const std::string& settings = kAll) {
    auto provider = Start<MyTargetProvider>(MyTargetProvider::Create(), settings);
    provider_listener->Take();
    sdk->journal.Take();
    return provider;
  }
  // A bound banner agent of a started provider.
  std::shared_ptr<MyTargetProvider::BannerAgent> Banner(MyTargetProvider& provider) {
    // A failed binding is recorded but does not stop the case, and the cast gives null for an
    // agent of another type. The callers use the result without checking it.
    EXPECT_TRUE(Bind(provider, AdType::Small));
    return std::dynamic_pointer_cast<MyTargetProvider::BannerAgent>(provider.GetBannerAgent());
  }
  // Sets the size in pixels and the density. A case may call it again in the middle to turn the
  // screen, because the agent reads the screen each time it places a view.
  void Screen(int width, int height, float dpi) {
    engine::Screen::SetResolution(width, height);
    engine::DeviceState::Current().dpi = dpi;
  }
  std::shared_ptr<FakeMyTargetSdk> sdk = std::make_shared<FakeMyTargetSdk>();
};

TEST_F(MyTargetTest, DemoSlotsServeADevelopmentRunOnlyAndTheStartIsAtOnce) {
  // The last argument is the child flag, which comes out as "UserAgeRestricted 1" below.
  auto provider = Start<MyTargetProvider>(MyTargetProvider::Create(), "DEMO", true);
  EXPECT_THAT(
      provider_listener->Take(),
      ElementsAre("log myTarget :: processing JSON params",
                  "log myTarget :: processing params [ BannerID InterID RewardedID  ]", "started"));
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("DebugMode 1", "UserAgeRestricted 1"));
  ASSERT_TRUE(Bind(*provider, AdType::Rewarded));
  provider->RequestAd(AdType::Rewarded, true, true);
  // A rewarded video is loaded through the same SDK call as an interstitial; only the slot number
  // tells them apart.
  EXPECT_THAT(sdk->journal.Take(),
              ElementsAre("CreateInterstitial 5993", "interstitial.Load 5993"));
  EXPECT_EQ(provider->GetMediationName(AdType::Interstitial), "5.4.2");
  EXPECT_NE(MyTargetProvider::Create(), provider);  // a new provider every time

  engine::Current<engine::ApplicationState>::Get().development = false;
  Start(MyTargetProvider::Create(), "DEMO");
  EXPECT_THAT(provider_listener->Reports(), ElementsAre("failed not all params received"));
  // A refused start leaves the SDK untouched: neither the debug mode nor the age restriction is
  // set.
  EXPECT_THAT(sdk->journal.Take(), IsEmpty());
}

TEST_F(MyTargetTest, OnlyTheTypesWithASlotGetAnAgent) {
  // One slot is enough for a start, and a slot of 0 counts as none. With only inter_SlotID given,
  // the provider starts but binds no banner and no rewarded video.
  const struct {
    const char* settings;
    const char* report;
    bool banner, interstitial, rewarded;
  } cases[] = {
      {kAll, "started", true, true, true},
      {R"({"inter_SlotID": 22})", "started", false, true, false},
      {R"({"banner_SlotID": 0, "inter_SlotID": 0})", "failed not all params received", false, false,
       false},
      {"", "failed not all params received", false, false, false},
  };
  for (const auto& c : cases) {
    auto provider = Start<MyTargetProvider>(MyTargetProvider::Create(), c.settings, false);
    EXPECT_THAT(provider_listener->Reports(), ElementsAre(c.report)) << c.settings;
    // Binding is tried after failed starts too, where it has to return false for all three types.
    EXPECT_EQ(Bind(*provider, AdType::Small), c.banner) << c.settings;
    EXPECT_EQ(Bind(*provider, AdType::Interstitial), c.interstitial) << c.settings;
    EXPECT_EQ(Bind(*provider, AdType::Rewarded), c.rewarded) << c.settings;
  }
  // A slot that is not a whole number is a broken text, which the core catches.
  EXPECT_ANY_THROW(Start(MyTargetProvider::Create(), R"({"banner_SlotID": "05993"})"));
}

TEST_F(MyTargetTest, ConsentGoesToTheSdkAndLeavesTheAgentsFlags) {
  auto provider = Started();
  auto banner = Banner(*provider);
  provider->SetConsent(false);
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("UserConsent 0"));
  // The refusal goes to the SDK alone; the agent bound before it keeps `consent` true.
  EXPECT_TRUE(banner->consent);
}

TEST_F(MyTargetTest, BannersArePlacedInDensityIndependentUnits) {
  // On a screen of 360 by 640 units, Top_Right puts a 320 wide banner at 360 - 320 = 40.
  // Bottom_Centered puts the 300 by 250 rectangle at (360 - 300) / 2 = 30 and 640 - 250 = 390. An
  // undefined position gives 0,0 whatever the size.
  const struct {
    AdPosition position;
    std::optional<AdSize> size;
    const char* load;
  } cases[] = {
      {AdPosition::Top_Centered, AdSize::Standard_banner_320x50, "view.Load 320x50 at 20,0"},
      {AdPosition::Top_Right, AdSize::Standard_banner_320x50, "view.Load 320x50 at 40,0"},
      {AdPosition::Middle_Left, AdSize::Standard_banner_320x50, "view.Load 320x50 at 0,590"},
      {AdPosition::Bottom_Centered, AdSize::IAB_medium_rectangle_300x250,
       "view.Load 300x250 at 30,390"},
      {AdPosition::Undefined, AdSize::IAB_leaderboard_728x90, "view.Load 728x90 at 0,0"},
  };
  Screen(1080, 1920, 480);  // 360 by 640 units
  auto provider = Started();
  auto banner = Banner(*provider);
  for (const auto& c : cases) {
    listener->position = c.position;
    listener->size = c.size;
    banner->LoadAd(true, true);
    EXPECT_THAT(sdk->journal.Take(), ElementsAre("CreateView 11 refresh", c.load)) << c.load;
    // Without this the next pass would begin with an old view to get rid of. Its "view.Dispose" is
    // then taken out of the journal, so each pass sees only its own two calls.
    banner->DisposeAd();
    sdk->journal.Take();
  }
  // A screen that reports no density counts as 160 dpi.
  Screen(400, 300, 0);
  EXPECT_EQ(DensityScreen::GetScreenWidth(), 400);
  listener->position = AdPosition::Bottom_Right;
  listener->size = AdSize::Standard_banner_320x50;
  banner->LoadAd(true, true);
  // Pixels and units are the same here: 400 - 320 = 80 and 300 - 50 = 250.
  EXPECT_THAT(sdk->journal.Take(),
              ElementsAre("CreateView 11 refresh", "view.Load 320x50 at 80,250"));
}

TEST_F(MyTargetTest, AReadyBannerOnlyMovesAndAResizedOneGetsANewView) {
  Screen(1080, 1920, 480);
  auto provider = Started();
  auto banner = Banner(*provider);
  provider->RequestAd(AdType::Small, true, true);
  sdk->views.back()->AdLoadCompleted.Raise();
  EXPECT_THAT(listener->Take(), ElementsAre("loaded"));
  const auto first = sdk->views.back();
  sdk->journal.Take();

  listener->position = AdPosition::Top_Left;
  banner->LoadAd(true, false);
  // The ready view is kept and only its X and Y are changed, which the journal does not record.
  // The listener still gets a "loaded", as it would for a new view.
  EXPECT_THAT(sdk->journal.Take(), IsEmpty());
  EXPECT_EQ(first->X, 0);
  EXPECT_EQ(first->Y, 0);
  EXPECT_THAT(listener->Take(), ElementsAre("loaded"));

  // A turned screen reaches the agent through the device's orientation monitor: the view is
  // placed again for the screen as it now stands (640 by 360 units).
  Screen(1920, 1080, 480);
  listener->position = AdPosition::Bottom_Right;
  DeviceOrientationMonitor::OnOrientationChanged.Invoke();
  // The banner lands at 640 - 320 = 320 and 360 - 50 = 310 on the same view, with no new load.
  EXPECT_EQ(first->X, 320);
  EXPECT_EQ(first->Y, 310);
  Screen(1080, 1920, 480);
  listener->position = AdPosition::Top_Left;

  // Makes the old view's Dispose fail. The failure has to end up among the logged exceptions and
  // must not keep the new view from being created and loaded.
  first->fail_dispose = true;
  banner->LoadAd(false, true);
  // The old view goes before the new one is created, so the two do not exist side by side.
  EXPECT_THAT(sdk->journal.Take(),
              ElementsAre("view.Dispose", "CreateView 11 refresh", "view.Load 320x50 at 0,0"));
  EXPECT_THAT(ExceptionMessages(), ElementsAre(::testing::StartsWith("@ Ads Error @ MyTarget")));
  first->AdLoadCompleted.Raise();  // the old view is heard no more
  EXPECT_THAT(listener->Take(), IsEmpty());

  banner->ShowAd();
  provider->HideAd(AdType::Interstitial);  // hides the banner, whatever the type
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("view.Start", "view.Stop"));
  // The SDK may raise its events off the main thread. The click must still reach the listener, and
  // ahead of the failure raised after it.
  OnOtherThread([&] { sdk->views.back()->AdClicked.Raise(); });
  sdk->views.back()->AdLoadFailed.Raise("no fill");
  EXPECT_THAT(listener->Take(), ElementsAre("click", "failed no fill"));
}

TEST_F(MyTargetTest, ABannerOfAnotherSizeIsRefusedWithoutAView) {
  auto provider = Started();
  Banner(*provider);
  listener->size = AdSize::IAB_fullsize_banner_468x60;
  provider->RequestAd(AdType::Small, true, true);
  EXPECT_THAT(listener->Take(), ElementsAre("failed Not supported size"));
  // The size is checked before anything is created, so the SDK hands out no view.
  EXPECT_THAT(sdk->views, IsEmpty());
  EXPECT_FALSE(provider->IsAdReady(AdType::Small));
}

TEST_F(MyTargetTest, FullScreenAdsFromLoadToDismissal) {
  auto provider = Started();
  ASSERT_TRUE(Bind(*provider, AdType::Interstitial));
  provider->RequestAd(AdType::Interstitial, true, true);
  const auto first = sdk->interstitials.back();
  provider->RequestAd(AdType::Interstitial, true, true);  // the first is replaced
  // The second request does not wait for the first ad to load: it disposes of it, then creates and
  // loads another on the same slot.
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("CreateInterstitial 22", "interstitial.Load 22",
                                               "interstitial.Dispose 22", "CreateInterstitial 22",
                                               "interstitial.Load 22"));
  // The replaced ad may still finish loading; its events no longer reach the listener.
  first->AdLoadCompleted.Raise();
  EXPECT_THAT(listener->Take(), IsEmpty());

  auto ad = sdk->interstitials.back();
  OnOtherThread([&] { ad->AdLoadCompleted.Raise(); });
  EXPECT_TRUE(provider->IsAdReady(AdType::Interstitial));
  provider->ShowAd(AdType::Interstitial);
  ad->AdDisplayed.Raise();
  ad->AdVideoCompleted.Raise();  // nothing for an interstitial
  ad->AdClicked.Raise();
  ad->AdDismissed.Raise();
  // A dismissed ad is used up, so another request is needed before the next show.
  EXPECT_FALSE(provider->IsAdReady(AdType::Interstitial));
  EXPECT_THAT(listener->Take(), ElementsAre("loaded", "shown", "click", "closed"));

  // A listener of its own keeps the rewarded video's reports apart from the interstitial's.
  auto rewarded_listener = std::make_shared<RecordingListener>();
  ASSERT_TRUE(provider->TrySetRewardedListener(rewarded_listener));
  provider->RequestAd(AdType::Rewarded, true, true);
  ad = sdk->interstitials.back();
  ad->AdLoadFailed.Raise("timeout");
  // A load that completes after a failure on the same ad is still accepted, so a "failed" does not
  // cut the agent off from its ad.
  ad->AdLoadCompleted.Raise();
  ad->AdDisplayed.Raise();
  ad->AdVideoCompleted.Raise();
  ad->AdDismissed.Raise();
  // Unlike the interstitial above, the rewarded video turns AdVideoCompleted into "completed", and
  // it comes before "closed".
  EXPECT_THAT(rewarded_listener->Take(),
              ElementsAre("failed timeout", "loaded", "shown", "completed", "closed"));
}

}  // namespace
}  // namespace Kelvo::ADS::testing
