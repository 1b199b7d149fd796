// The banner collider: a box over the shown banner's area, its margin taken from the banner's
// height, shrunk to nothing when no banner is shown, and deaf once disabled.
#include <gtest/gtest.h>

#include "ads/interop/manager_google.h"
#include "ads/placement/banner_lifecycles.h"
#include "ads/placement/banner_listener.h"
#include "engine/device.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "framework/scene_management/service_fade.h"
#include "tests/ads/interop/wrapper_fixture.h"

namespace Kelvo::ADS {
namespace {

// The camera shows 10 units from top to bottom, so 1080 / 10 = 108 pixels make one unit. The width
// follows the same scale: 1920 pixels are about 17.8 units.
constexpr float kPixelsPerUnit = 108;  // 1080 pixels high, 5 units half-high

class BannerColliderTest : public testing::WrapperTest {
 protected:
  // At 160 dpi one banner unit is one pixel, so a 320 x 50 banner covers 320 x 50 pixels. Screen,
  // camera and lifecycle are made before the collider is added, and the box sits on the same
  // object as the collider that sizes it.
  void SetUp() override {
    WrapperTest::SetUp();
    manager->shows = true;
    engine::Screen::SetResolution(1920, 1080);
    engine().device().dpi = 160;
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->transform().localPosition = {0, 0, -10};
    eye->AddComponent<engine::Camera>();
    SmallBannerLifecycle::StaticAwake();
    panel_object = engine::GameObject::Create("BannerPanel");
    box = panel_object->AddComponent<engine::BoxCollider2D>();
    panel = panel_object->AddComponent<BannerPannelCollider>();
  }

  engine::GameObject* panel_object = nullptr;
  engine::BoxCollider2D* box = nullptr;
  BannerPannelCollider* panel = nullptr;
};

// The banner is about 2.963 by 0.463 units. A fifth of its height is added to both sides, giving a
// box of about 3.056 by 0.556. The offset is half the bare height, so the margin spreads evenly
// and a tenth of the height reaches below the screen.
TEST_F(BannerColliderTest, ABottomBannerGetsABoxOnTheLowerEdgeWithItsMargin) {
  ServiceFade::CallEventBecameFullyVisible();  // the banner is shown at Bottom_Centered
  const float w = 320 / kPixelsPerUnit;
  const float h = 50 / kPixelsPerUnit;
  EXPECT_NEAR(box->size.x, w + 0.2f * h, 1e-4);
  EXPECT_NEAR(box->size.y, 1.2f * h, 1e-4);
  EXPECT_NEAR(box->offset.x, 0, 1e-4);
  EXPECT_NEAR(box->offset.y, h / 2, 1e-4);
  const engine::Vector3 at = panel_object->transform().position();
  EXPECT_NEAR(at.x, 0, 1e-4);
  EXPECT_NEAR(at.y, -5, 1e-4) << "anchored on the screen's lower edge";
}

TEST_F(BannerColliderTest, ATopRightBannerLiesInsideTheScreenFromItsCorner) {
  // The override is used by the next fade-in, so it has to be given before it.
  ManagerGoogle::small_banner_lifecycle->OverrideSettings(true, AdPosition::Top_Right,
                                                          std::nullopt);
  ServiceFade::CallEventBecameFullyVisible();
  const float w = 320 / kPixelsPerUnit;
  const float h = 50 / kPixelsPerUnit;
  // The object stands on the corner itself, at about (8.889, 5), and both offsets are negative so
  // that the box reaches inward, left and down.
  EXPECT_NEAR(box->offset.x, -w / 2, 1e-4);
  EXPECT_NEAR(box->offset.y, -h / 2, 1e-4);
  const engine::Vector3 at = panel_object->transform().position();
  EXPECT_NEAR(at.x, 1920 / 2 / kPixelsPerUnit, 1e-4);
  EXPECT_NEAR(at.y, 5, 1e-4);
}

TEST_F(BannerColliderTest, AnUnknownScreenDensityCountsAsTheBaseDensity) {
  // Scaling by a density of 0 would give a box without height; the expected size is the one for
  // 160 dpi.
  engine().device().dpi = 0;
  ServiceFade::CallEventBecameFullyVisible();
  EXPECT_NEAR(box->size.y, 1.2f * 50 / kPixelsPerUnit, 1e-4);
}

TEST_F(BannerColliderTest, WithAdsOffOrNoBannerTheBoxShrinksToNothing) {
  ServiceFade::CallEventBecameFullyVisible();
  // Makes sure there was a box to shrink, since an empty one would pass the last check by itself.
  // The shrinking happens within DisableAdmob, with no frame in between.
  ASSERT_GT(box->size.y, 0);
  ManagerGoogle::DisableAdmob();
  EXPECT_EQ(box->size, engine::Vector2{});
}

TEST_F(BannerColliderTest, ADisabledColliderNoLongerFollowsTheBanner) {
  // Disabled before the first banner, the box still has its empty size, so any growth would come
  // from a notice that still arrived.
  panel->set_enabled(false);
  ServiceFade::CallEventBecameFullyVisible();
  EXPECT_EQ(box->size, engine::Vector2{}) << "left as the banner was when it was enabled";
}

}  // namespace
}  // namespace Kelvo::ADS
