// Banner lifecycles: the per-scene refresh with its one-shot overrides, the fade notices, the
// ordered views above a banner, and the first lifecycle of a kind as the one the wrapper uses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/interop/manager_google.h"
#include "ads/placement/banner_lifecycles.h"
#include "framework/scene_management/service_fade.h"
#include "framework/ui/external_links_manager.h"
#include "framework/ui/ordered_views_manager.h"
#include "tests/ads/interop/wrapper_fixture.h"

namespace Kelvo::ADS {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the small banner through scene fades and watches it from three sides: its own flags, the
// calls that reach the ad manager, and the refresh events with their place and size.
class BannerLifecycleTest : public testing::WrapperTest {
 protected:
  void SetUp() override {
    WrapperTest::SetUp();
    manager->shows = true;
    SmallBannerLifecycle::StaticAwake();
    // The lifecycle made by StaticAwake is reached through the wrapper's pointer to it, so the
    // tests work on the very object the wrapper uses.
    banner = std::dynamic_pointer_cast<Core::SmallBannerAdLifecycle>(
        ManagerGoogle::small_banner_lifecycle);
    ASSERT_NE(banner, nullptr);
    // Each refresh is kept as place and size, such as "Top_Left (320 : 100)", with "none" where no
    // size was given.
    AdsInterop::OnRefreshBannerAd += engine::Callback<AdsInterop::RefreshSignature>::FromLambda(
        [this](AdPosition position, std::optional<AdSize> size) {
          refreshes.push_back(ToString(position) + " " + (size ? size->ToString() : "none"));
        });
  }

  std::shared_ptr<Core::SmallBannerAdLifecycle> banner;
  std::vector<std::string> refreshes;
};

struct VisibilityCase {
  const char* scene;
  // Three-valued: nullopt leaves the decision to the scene, true and false overrule it.
  std::optional<bool> override_visible;
  bool visible;
};

// InitScene, MainMenu, RateMeScene and HomeADSBox show no banner by themselves, and an override
// works in both directions. Scene1 does show one, although the interstitial offer skips it: the
// two kinds of ad have separate scene rules.
const VisibilityCase kVisibility[] = {
    {"InitScene", std::nullopt, false},  {"InitScene", true, true},
    {"MainMenu", std::nullopt, false},   {"RateMeScene", std::nullopt, false},
    {"HomeADSBox", std::nullopt, false}, {"MainMenu", true, true},
    {"Scene2", std::nullopt, true},      {"Scene2", false, false},
    {"Scene1", std::nullopt, true},
};

TEST_F(BannerLifecycleTest, TheSceneRuleWithItsOneShotOverride) {
  for (const VisibilityCase& c : kVisibility) {
    SCOPED_TRACE(std::string(c.scene) + (c.override_visible ? " overridden" : ""));
    // The third row expects a hidden banner right after a row overridden to true, so no override
    // may outlive its row.
    banner->OverrideSettings(c.override_visible, AdPosition::Undefined, std::nullopt);
    EXPECT_EQ(banner->IsVisible(c.scene), c.visible);
  }
}

// The first fade-in takes Top_Left and 320 x 100 from the override, the second returns to
// Bottom_Centered and 320 x 50. The override must therefore be cleared once it is used, or it
// would stick to every later scene.
TEST_F(BannerLifecycleTest, AFadeInShowsTheBannerOnTheSceneAndUsesTheOverrideOnce) {
  banner->OverrideSettings(std::nullopt, AdPosition::Top_Left, AdSize::Large_banner_320x100);
  ServiceFade::CallEventBecameFullyVisible();  // the test scene allows the banner
  EXPECT_THAT(refreshes, ElementsAre("Top_Left (320 : 100)"));
  EXPECT_TRUE(banner->visible_now);
  EXPECT_THAT(manager->calls, ElementsAre("ShowAd Small"));
  EXPECT_EQ(ManagerGoogle::GetAdPos(), AdPosition::Top_Left);

  // The fade-out hides it; the next fade-in takes the scene's own place and size again.
  manager->calls.clear();
  ServiceFade::CallEventBeganToGetDark();
  EXPECT_FALSE(banner->visible_now);
  EXPECT_THAT(manager->calls, ElementsAre("HideAd Small"));
  ServiceFade::CallEventBecameFullyVisible();
  EXPECT_THAT(refreshes, ElementsAre("Top_Left (320 : 100)", "Bottom_Centered (320 : 50)"));
  // Undefined and 0 are the resting values that mean no override is waiting.
  EXPECT_EQ(banner->next_show_pos, AdPosition::Undefined);
  EXPECT_EQ(banner->allow_next_show, 0);
}

TEST_F(BannerLifecycleTest, AnOverrideToHideHidesItForThatFadeInOnly) {
  banner->OverrideSettings(false, AdPosition::Undefined, std::nullopt);
  ServiceFade::CallEventBecameFullyVisible();
  EXPECT_FALSE(banner->should_visible);
  // The hide is sent to the ad manager even though no banner had been shown yet in this test.
  EXPECT_THAT(manager->calls, ElementsAre("HideAd Small"));
  ServiceFade::CallEventBecameFullyVisible();
  EXPECT_TRUE(banner->visible_now);
}

// With ads off the fade-in stops before it reaches the manager: not even the hide is sent that an
// override to false would send.
TEST_F(BannerLifecycleTest, WithAdsOffAFadeInShowsNothing) {
  ManagerGoogle::DisableAdmob();
  ServiceFade::CallEventBecameFullyVisible();
  EXPECT_FALSE(banner->should_visible);
  EXPECT_THAT(refreshes, IsEmpty());
  EXPECT_THAT(manager->calls, IsEmpty());
}

// The return value tells whether anything was given to change. A missing size is passed on as
// missing, and the banner keeps the 320 x 50 it had, so a caller can move it without knowing its
// size.
TEST_F(BannerLifecycleTest, ARefreshWithNothingGivenChangesNothingAndCallsNothing) {
  EXPECT_FALSE(banner->Refresh(AdPosition::Undefined, std::nullopt));
  EXPECT_THAT(refreshes, IsEmpty());
  EXPECT_TRUE(banner->Refresh(AdPosition::Top_Right, std::nullopt));
  EXPECT_THAT(refreshes, ElementsAre("Top_Right none"));
  EXPECT_EQ(banner->size, AdSize::Standard_banner_320x50);
}

// Two flags are kept apart: should_visible is what the scene wants, visible_now is what is on
// screen. An overlay changes only the second, so the banner can come back without another fade-in.
TEST_F(BannerLifecycleTest, AnOverlayAboveTheBannerHidesItUntilItGoes) {
  ServiceFade::CallEventBecameFullyVisible();
  ASSERT_TRUE(banner->visible_now);
  manager->calls.clear();
  struct Panel : IOrderedView {
    void OnVisibilityChanged(bool) override {}
  } panel;
  // A banner lies close to INT_MIN, the lowest order there is, so a view at order 0 covers it at
  // once. The list holds the address of a local object, which must be taken out before the test
  // ends.
  OrderedViewsManager::AddView(&panel, 0);
  EXPECT_FALSE(banner->visible_now);
  EXPECT_TRUE(banner->should_visible) << "still wanted, only covered";
  OrderedViewsManager::RemoveView(&panel);
  OrderedViewsManager::Refresh(false);
  EXPECT_TRUE(banner->visible_now);
  EXPECT_THAT(manager->calls, ElementsAre("HideAd Small", "ShowAd Small"));
}

// A link that calls itself static is shown and still covers the banner. Here the removal alone
// brings the banner back, whereas the ordered view's test asks for a refresh after removing its
// view.
TEST_F(BannerLifecycleTest, EvenAStaticExternalLinkLiesAboveTheBanner) {
  struct Strip : IExternalLinkView {
    bool IsStatic() const override { return true; }
    void Show(bool param) override { shown = param; }
    bool shown = false;
  } strip;
  ServiceFade::CallEventBecameFullyVisible();
  ASSERT_TRUE(banner->visible_now);
  ExternalLinksManager::AddLink(&strip);
  EXPECT_TRUE(strip.shown);
  EXPECT_FALSE(banner->visible_now);
  ExternalLinksManager::DeleteLink(&strip);
  EXPECT_TRUE(banner->visible_now);
}

// The first lifecycle of a kind holds both places, the wrapper's pointer and the list of fade
// receivers. If a later one were listed as well, one fade would drive two banners.
TEST_F(BannerLifecycleTest, ALaterLifecycleOfTheSameKindIsNotRegistered) {
  const auto second = Core::MakeBannerLifecycle<Core::SmallBannerAdLifecycle>();
  EXPECT_EQ(std::dynamic_pointer_cast<Core::SmallBannerAdLifecycle>(
                ManagerGoogle::small_banner_lifecycle),
            banner);
  EXPECT_EQ(ServiceFade::FindReceiver<Core::SmallBannerAdLifecycle>(), banner.get());
  SmallBannerLifecycle::StaticAwake();  // a second start makes one more, unregistered
  // The list holds IFadeCallbackReceiver pointers, so the banner is converted to that base before
  // the addresses are compared.
  Core::BaseBannerLifecycle* only = banner.get();
  EXPECT_THAT(std::vector<IFadeCallbackReceiver*>(ServiceFade::fade_receivers),
              ElementsAre(static_cast<IFadeCallbackReceiver*>(only)));
}

// In single-ad mode the extra order puts the native banner above the small one, INT_MIN + 1
// against INT_MIN, and the higher view covers the lower. Outside that mode the native banner has
// no such lead.
TEST_F(BannerLifecycleTest, TheNativeBannerLiesOneOrderAboveInSingleAdMode) {
  const auto native = Core::MakeBannerLifecycle<NativeBannerLifecycle>();
  EXPECT_EQ(native->size, AdSize::Native_banner_minimal_320x80);
  EXPECT_EQ(native->GetVisibleOrder(), INT_MIN + 1);
  KelvoSettings::settings().advanced_ads_single_ad_mode = false;
  EXPECT_EQ(native->GetVisibleOrder(), INT_MIN);
  // The mode is switched back on before anything is shown, since the last two checks depend on the
  // higher order.
  KelvoSettings::settings().advanced_ads_single_ad_mode = true;
  ServiceFade::CallEventBecameFullyVisible();
  native->Show();  // both wanted: only the native one is shown
  EXPECT_FALSE(banner->visible_now);
  EXPECT_TRUE(native->visible_now);
}

class DesktopBannerTest : public testing::WrapperTest {
 protected:
  // The platform goes in through the constructor, before any SetUp runs.
  DesktopBannerTest() : WrapperTest(engine::Platform::Desktop) {}
};

TEST_F(DesktopBannerTest, OffThePhoneAFadeInOnlyClearsTheOverrides) {
  // The manager would show an ad if asked, so the empty call list comes from the platform and not
  // from a missing ad. The override is used up all the same and cannot wait for a later fade-in.
  manager->shows = true;
  SmallBannerLifecycle::StaticAwake();
  auto banner = std::dynamic_pointer_cast<Core::SmallBannerAdLifecycle>(
      ManagerGoogle::small_banner_lifecycle);
  banner->OverrideSettings(true, AdPosition::Top_Left, std::nullopt);
  ServiceFade::CallEventBecameFullyVisible();
  EXPECT_THAT(manager->calls, IsEmpty());
  EXPECT_EQ(banner->allow_next_show, 0);
  EXPECT_EQ(banner->next_show_pos, AdPosition::Undefined);
}

}  // namespace
}  // namespace Kelvo::ADS
