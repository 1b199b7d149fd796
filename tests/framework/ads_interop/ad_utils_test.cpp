/*
 * Checks how a banner gets its size and place on the screen. The aspect ratio picks the nearest
 * entry of a table of reference screens, that entry's scale gives the banner size, and the size
 * with a position gives the corner and the rectangle, which a debug button can then draw. The
 * table is one mutable object behind AdUtils::banner_aspects(), and several tests replace or clear
 * it to reach the edge cases. Tests that depend on the current screen set it on the fixture's
 * device first.
 */
#include "framework/ads_interop/ad_utils.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/gui.h"
#include "tests/framework/services/framework_fixture.h"
#include "tests/support/restore.h"

namespace Kelvo::ADS {
namespace {

using engine::Vector2;

// Sizes are products of float scales such as 3.3, so exact comparison would fail on rounding; each
// axis is checked apart so that a failure names it.
void ExpectNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

class AdUtilsTest : public ServiceTests::FrameworkTest {
 protected:
  // Sets only the current screen. GetAdSizeForScreen also takes a screen as arguments, and the two
  // may differ within one test.
  void SetScreen(int width, int height) {
    engine().device().screen_width = width;
    engine().device().screen_height = height;
  }
};

TEST(BannerPropTest, TheReferenceScreens) {
  struct Row {
    Vector2 resolution;
    float aspect, banner_scale;
  };
  // The aspect is width over height, 800 / 480 = 1.6667. The scale is what turns 320 × 50 into the
  // banner for that very screen: 3.3 gives 1056 × 165 on 1920 × 1080.
  const Row rows[] = {{{2048, 1536}, 1.3333f, 2.0f},
                      {{800, 480}, 1.6667f, 1.5f},
                      {{1920, 1080}, 1.7778f, 3.3f},
                      {{1280, 640}, 2.0f, 2.0f},
                      {{1110, 540}, 2.0556f, 1.65f}};
  const std::vector<AdUtils::BannerProp>& table = AdUtils::banner_aspects();
  // Stops here on a different length, since the loop indexes both arrays with the table's size.
  ASSERT_EQ(table.size(), std::size(rows));
  for (size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(table[i].resolution, rows[i].resolution);
    // The expected aspects are rounded to four decimals, which is off by up to about 0.00005.
    EXPECT_NEAR(table[i].aspect, rows[i].aspect, 1e-4);
    EXPECT_NEAR(table[i].banner_scale, rows[i].banner_scale, 1e-5);
  }
}

TEST(BannerPropTest, TheNearestReferenceWins) {
  struct Row {
    float aspect;
    Vector2 resolution;
  };
  // 1.7 is 0.033 from 1.6667 but 0.078 from 1.7778, so 800 × 480 wins. Ratios beyond either end,
  // such as 1.0 and 3.0, take the last entry on that side.
  for (const Row& row : {Row{1.7f, {800, 480}}, Row{1.75f, {1920, 1080}}, Row{3.0f, {1110, 540}},
                         Row{1.0f, {2048, 1536}}, Row{2.0f, {1280, 640}}, Row{2.03f, {1110, 540}},
                         Row{1.35f, {2048, 1536}}}) {
    SCOPED_TRACE(row.aspect);
    const std::optional<AdUtils::BannerProp> entry = AdUtils::GetBannerProp(row.aspect);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->resolution, row.resolution);
  }
}

TEST(BannerPropTest, ATieGoesToTheWiderReferenceAndAnEmptyTableGivesNone) {
  // The accessor returns the shared table itself, so without putting it back the replacement would
  // leak into later tests.
  engine::testing::Restore packaged(AdUtils::banner_aspects());
  AdUtils::banner_aspects() = {AdUtils::BannerProp({320, 50}, {100, 100}),
                               AdUtils::BannerProp({640, 100}, {200, 100})};
  // The two references have aspects 1 and 2. 1.5 is exactly 0.5 from both and goes to 2, while
  // 1.49 is nearer to 1.
  EXPECT_EQ(AdUtils::GetBannerProp(1.5f)->resolution, (Vector2{200, 100}));
  EXPECT_EQ(AdUtils::GetBannerProp(1.49f)->resolution, (Vector2{100, 100}));

  AdUtils::banner_aspects().clear();
  EXPECT_FALSE(AdUtils::GetBannerProp(1.5f));
  // With no reference there is no scale, and the size comes back as zero rather than unscaled.
  EXPECT_EQ(AdUtils::GetAdSizeForScreen(AdSize::Standard_banner_320x50, 1920, 1080),
            (Vector2{0, 0}));
}

TEST_F(AdUtilsTest, BannerSizesScaleWithTheScreen) {
  SetScreen(1920, 1080);
  // Scale 1 × 3.3 on the 1920 × 1080 reference.
  ExpectNear(AdUtils::GetAdSizeForScreen(AdSize::Smart_banner, 1920, 1080), {1920, 132});
  // Here a missing size means the smart banner: full screen width, and a height of 40 × 3.3 = 132.
  ExpectNear(AdUtils::GetAdSizeForScreen(std::nullopt, 1920, 1080), {1920, 132});
  ExpectNear(AdUtils::GetAdSizeForScreen(AdSize::Standard_banner_320x50, 1920, 1080), {1056, 165});
  // Portrait picks the reference by its longer side, too.
  ExpectNear(AdUtils::GetAdSizeForScreen(AdSize::Standard_banner_320x50, 1080, 1920), {1056, 165});
  // 800 × 480 reference, screen twice as large: scale 2 × 1.5.
  ExpectNear(AdUtils::GetAdSizeForScreen(AdSize::IAB_medium_rectangle_300x250, 1600, 960),
             {900, 750});
  // A smart banner always spans the current screen.
  ExpectNear(AdUtils::GetAdSizeForScreen(AdSize::Smart_banner, 1600, 960), {1920, 120});

  SetScreen(1280, 640);
  // The screen equals the 1280 × 640 reference, so the scale is 1 × 2.
  ExpectNear(AdUtils::GetAdSizeForCurrentScreen(AdSize::Standard_banner_320x50), {640, 100});
}

TEST_F(AdUtilsTest, TopLeftCornerOfEachPosition) {
  SetScreen(1280, 720);
  struct Row {
    AdPosition position;
    Vector2 corner;
  };
  // The origin is the top left. For 320 × 50 on 1280 × 720 the centred x is (1280 - 320) / 2 =
  // 480, the right x is 1280 - 320 = 960, the middle y is (720 - 50) / 2 = 335 and the bottom y is
  // 720 - 50 = 670. Undefined falls back to the top left corner.
  for (const Row& row :
       {Row{AdPosition::Top_Centered, {480, 0}}, Row{AdPosition::Top_Left, {0, 0}},
        Row{AdPosition::Top_Right, {960, 0}}, Row{AdPosition::Bottom_Centered, {480, 670}},
        Row{AdPosition::Bottom_Left, {0, 670}}, Row{AdPosition::Bottom_Right, {960, 670}},
        Row{AdPosition::Middle_Centered, {480, 335}}, Row{AdPosition::Middle_Left, {0, 335}},
        Row{AdPosition::Middle_Right, {960, 335}}, Row{AdPosition::Undefined, {0, 0}}}) {
    SCOPED_TRACE(ToString(row.position));
    EXPECT_EQ(AdUtils::GetBannerTopLeftCorner(row.position, {320, 50}), row.corner);
  }
}

TEST_F(AdUtilsTest, BannerRectangleOnTheCurrentScreen) {
  SetScreen(1920, 1080);
  // Aspect 0: sized for the current screen (1056 × 165), at the bottom centre.
  const engine::Rect own =
      AdUtils::GetBannerRect(AdSize::Standard_banner_320x50, AdPosition::Bottom_Centered, 0);
  // Centred: (1920 - 1056) / 2 = 432, and 1080 - 165 = 915 puts the lower edge on the screen's.
  EXPECT_NEAR(own.x, 432, 1e-3);
  EXPECT_NEAR(own.y, 915, 1e-3);
  EXPECT_NEAR(own.width, 1056, 1e-3);
  EXPECT_NEAR(own.height, 165, 1e-3);

  // Aspect 2: the 1280 × 640 reference applied to this screen: scale 1.5 × 2.
  const engine::Rect wide =
      AdUtils::GetBannerRect(AdSize::Standard_banner_320x50, AdPosition::Top_Right, 2.0f);
  // 320 × 3 = 960 wide, so the right-aligned x is 1920 - 960 = 960.
  EXPECT_NEAR(wide.x, 960, 1e-3);
  EXPECT_NEAR(wide.y, 0, 1e-3);
  EXPECT_NEAR(wide.width, 960, 1e-3);
  EXPECT_NEAR(wide.height, 150, 1e-3);

  AdUtils::banner_aspects().clear();
  // An empty table gives a banner of zero size, whose bottom position is then the screen's full
  // height, 1080.
  EXPECT_EQ(AdUtils::GetBannerRect(std::nullopt, AdPosition::Bottom_Left, 2.0f),
            (engine::Rect{0, 1080, 0, 0}));
}

// The rectangle with a colour also sets the debug drawing colour: that colour at half opacity,
// white for a colour of nothing at all.
TEST_F(AdUtilsTest, TheColouredRectangleSetsTheDebugColourAtHalfOpacity) {
  SetScreen(1920, 1080);
  engine::Gui& gui = engine::Gui::Current();
  // The colour changes nothing about the rectangle; it is purely a side effect on the Gui.
  EXPECT_EQ(AdUtils::GetBannerRect(AdSize::Standard_banner_320x50, AdPosition::Top_Left, 0,
                                   {0.2f, 0.4f, 0.6f, 1}),
            AdUtils::GetBannerRect(AdSize::Standard_banner_320x50, AdPosition::Top_Left, 0));
  EXPECT_EQ(gui.color, (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));
  // Called for its side effect alone. An all-zero colour would be invisible, and white takes its
  // place.
  AdUtils::GetBannerRect(std::nullopt, AdPosition::Top_Left, 0, {0, 0, 0, 0});
  EXPECT_EQ(gui.color, (engine::Color{1, 1, 1, 0.5f}));
}

// The debugging aid: one button over the banner's rectangle in its colour, captioned with the
// label, the size and the screens to check; no size is the standard banner.
TEST_F(AdUtilsTest, TheBannerDebugOverlayIsAButtonOverTheBannersRectangle) {
  SetScreen(1920, 1080);
  AdUtils::DrawBannerRectGUI(std::nullopt, AdPosition::Bottom_Centered, 0, {1, 0, 0, 1},
                             "Dummy BANNER_AD ");
  // An empty label and an all-zero colour take the fallbacks that the second element is checked
  // for below.
  AdUtils::DrawBannerRectGUI(AdSize::IAB_medium_rectangle_300x250, AdPosition::Top_Right, 2.0f,
                             {0, 0, 0, 0}, "");
  const std::vector<engine::GuiElement>& drawn = engine::Gui::Current().elements();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].kind, engine::GuiElement::Kind::Button);
  // A missing size is drawn as 320 × 50 here, unlike in GetAdSizeForScreen, where it means the
  // smart banner.
  EXPECT_EQ(drawn[0].rect,
            AdUtils::GetBannerRect(AdSize::Standard_banner_320x50, AdPosition::Bottom_Centered, 0));
  EXPECT_EQ(drawn[0].color, (engine::Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(drawn[0].text,
            "Dummy BANNER_AD (320 : 50)\nDebug content overlap at\n800x480 and 2960x1440 "
            "resolutions");
  EXPECT_EQ(drawn[1].rect, AdUtils::GetBannerRect(AdSize::IAB_medium_rectangle_300x250,
                                                  AdPosition::Top_Right, 2.0f));
  EXPECT_EQ(drawn[1].color, (engine::Color{1, 1, 1, 0.5f}));
  // Finding the text at position 0 makes this a prefix test: with an empty label the caption
  // starts directly with the size.
  EXPECT_EQ(drawn[1].text.rfind("(300 : 250)\n", 0), 0u);
}

}  // namespace
}  // namespace Kelvo::ADS
