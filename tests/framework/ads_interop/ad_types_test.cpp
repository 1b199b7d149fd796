/*
 * Checks the value types that describe an advert: its size, with text, vector and pixel forms, and
 * its type and screen position, converted to and from text. Tables of constants are compared with
 * literal values, since names and numbers can both be parsed back and so must stay stable. Only
 * the pixel conversion needs the framework fixture, because it depends on the dpi of the engine's
 * device.
 */
#include "framework/ads_interop/ad_types.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/framework/services/framework_fixture.h"

namespace Kelvo::ADS {
namespace {

TEST(AdSizeTest, StandardSizes) {
  struct Row {
    const AdSize& size;
    int w, h;
    const char* text;
  };
  // The smart banner is held as 1 × 1, which marks it rather than measures it; its real size comes
  // from the screen.
  const Row rows[] = {
      {AdSize::Smart_banner, 1, 1, "(1 : 1)"},
      {AdSize::Standard_banner_320x50, 320, 50, "(320 : 50)"},
      {AdSize::Large_banner_320x100, 320, 100, "(320 : 100)"},
      {AdSize::IAB_medium_rectangle_300x250, 300, 250, "(300 : 250)"},
      {AdSize::IAB_fullsize_banner_468x60, 468, 60, "(468 : 60)"},
      {AdSize::IAB_leaderboard_728x90, 728, 90, "(728 : 90)"},
      {AdSize::IAB_SkyScraper_160x600, 160, 600, "(160 : 600)"},
      {AdSize::Native_banner_minimal_320x80, 320, 80, "(320 : 80)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(row.size.w, row.w);
    EXPECT_EQ(row.size.h, row.h);
    EXPECT_EQ(row.size.ToString(), row.text);
    EXPECT_EQ(row.size.ToVector2(), (engine::Vector2{float(row.w), float(row.h)}));
  }
}

TEST(AdSizeTest, SizesAreEqualByWidthAndHeightAndNoSizeEqualsOnlyNoSize) {
  EXPECT_TRUE(AdSize::Standard_banner_320x50 == AdSize(320, 50));
  EXPECT_FALSE(AdSize::Standard_banner_320x50 != AdSize(320, 50));
  EXPECT_TRUE(AdSize(320, 50) != AdSize(50, 320));
  EXPECT_FALSE(AdSize::Smart_banner == AdSize::Standard_banner_320x50);

  const std::optional<AdSize> none;
  const std::optional<AdSize> some = AdSize::Standard_banner_320x50;
  // Two optional sizes compare by presence first, and by value only when both hold one.
  EXPECT_FALSE(some == none);
  EXPECT_TRUE(some != std::nullopt);
  EXPECT_TRUE(none == std::optional<AdSize>());
  EXPECT_TRUE(some == AdSize(320, 50));
}

TEST(AdTypesTest, NamesAndNumbers) {
  struct TypeRow {
    AdType type;
    int number;
    const char* name;
  };
  for (const TypeRow& row :
       {TypeRow{AdType::Small, 0, "Small"}, TypeRow{AdType::Interstitial, 1, "Interstitial"},
        TypeRow{AdType::Rewarded, 2, "Rewarded"}, TypeRow{AdType::Native, 3, "Native"},
        TypeRow{AdType::None, 255, "None"}}) {
    EXPECT_EQ(static_cast<int>(row.type), row.number);
    EXPECT_EQ(ToString(row.type), row.name);
    EXPECT_EQ(ParseAdType(row.name), row.type);
    // The number is accepted as text too: "2" parses to Rewarded just as the name does.
    EXPECT_EQ(ParseAdType(std::to_string(row.number)), row.type);
  }
  EXPECT_EQ(ParseAdType("interstitial"), AdType::Interstitial);
  // A number without an enumerator is refused, not cast into an AdType that has no name.
  EXPECT_EQ(ParseAdType("7"), std::nullopt);
  EXPECT_EQ(ParseAdType("Banner"), std::nullopt);

  const char* positions[] = {"Top_Centered", "Top_Left",     "Top_Right",       "Bottom_Centered",
                             "Bottom_Left",  "Bottom_Right", "Middle_Centered", "Middle_Left",
                             "Middle_Right", "Undefined"};
  // The array order is the numbering of AdPosition, from Top_Centered at 0 to Undefined at 9, so
  // "10" below is the first number out of range.
  for (int number = 0; number < 10; ++number) {
    const auto position = static_cast<AdPosition>(number);
    EXPECT_EQ(ToString(position), positions[number]);
    EXPECT_EQ(ParseAdPosition(positions[number]), position);
  }
  EXPECT_EQ(ParseAdPosition("10"), std::nullopt);
}

class AdSizePixelsTest : public ServiceTests::FrameworkTest {};

TEST_F(AdSizePixelsTest, PixelsFollowTheScreenDensity) {
  // Density counts relative to 160 dpi: 480 / 160 = 3, so 320 × 50 becomes 960 × 150.
  engine().device().dpi = 480;
  EXPECT_EQ(AdSize::Standard_banner_320x50.ConvertToPixels(), (engine::Vector2{960, 150}));
  EXPECT_EQ(AdSize::ConvertToPixels(AdSize(300, 250)), (engine::Vector2{900, 750}));
  engine().device().dpi = 160;
  EXPECT_EQ(AdSize::ConvertToPixels(AdSize::Large_banner_320x100), (engine::Vector2{320, 100}));
  EXPECT_EQ(AdSize::ConvertToPixels(std::nullopt), (engine::Vector2{0, 0}));
}

}  // namespace
}  // namespace Kelvo::ADS
