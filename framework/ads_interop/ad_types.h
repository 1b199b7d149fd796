// The ad kinds, banner positions and banner sizes shared by the ads facade, the advertising
// subsystem and the game.
//
// A size that may be absent (no size given: keep the current one) is a std::optional<AdSize>; an
// absent size equals only another absent one.
//
//   AdsInterop::RefreshBannerAd(AdPosition::Bottom_Centered, AdSize::Standard_banner_320x50);
//   engine::Log::Info("banner " + ToString(AdType::Small) + " " + size.ToString());
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/math.h"

namespace Kelvo::ADS {

enum class AdType : int {
  Small = 0,  // the small banner
  Interstitial = 1,
  Rewarded = 2,  // rewarded video
  Native = 3,    // the native banner
  None = 255,
};

enum class AdPosition : int {
  Top_Centered = 0,
  Top_Left = 1,
  Top_Right = 2,
  Bottom_Centered = 3,
  Bottom_Left = 4,
  Bottom_Right = 5,
  Middle_Centered = 6,
  Middle_Left = 7,
  Middle_Right = 8,
  Undefined = 9,  // no position given: keep the current one
};

// "Small", "Interstitial", ...; logs, preference keys and analytics fields use these names.
std::string ToString(AdType type);
std::string ToString(AdPosition position);
// A name in any case, or the decimal number of a named value.
std::optional<AdType> ParseAdType(std::string_view text);
std::optional<AdPosition> ParseAdPosition(std::string_view text);

// A banner size in density-independent points.
class AdSize {
 public:
  constexpr AdSize(int width, int height) : w(width), h(height) {}

  // A marker: the full screen width, 40 points high (scaled).
  static const AdSize Smart_banner;
  static const AdSize Standard_banner_320x50;
  static const AdSize Large_banner_320x100;
  static const AdSize IAB_medium_rectangle_300x250;
  static const AdSize IAB_fullsize_banner_468x60;
  static const AdSize IAB_leaderboard_728x90;
  static const AdSize IAB_SkyScraper_160x600;
  static const AdSize Native_banner_minimal_320x80;

  friend constexpr bool operator==(const AdSize&, const AdSize&) = default;

  // "(320 : 50)".
  std::string ToString() const;
  engine::Vector2 ToVector2() const;
  // The size in screen pixels: points × screen dpi ÷ 160 (an unknown density, 0, counts as 160).
  engine::Vector2 ConvertToPixels() const;
  // (0, 0) for no size.
  static engine::Vector2 ConvertToPixels(const std::optional<AdSize>& size);

  int w;
  int h;
};

inline constexpr AdSize AdSize::Smart_banner{1, 1};
inline constexpr AdSize AdSize::Standard_banner_320x50{320, 50};
inline constexpr AdSize AdSize::Large_banner_320x100{320, 100};
inline constexpr AdSize AdSize::IAB_medium_rectangle_300x250{300, 250};
inline constexpr AdSize AdSize::IAB_fullsize_banner_468x60{468, 60};
inline constexpr AdSize AdSize::IAB_leaderboard_728x90{728, 90};
inline constexpr AdSize AdSize::IAB_SkyScraper_160x600{160, 600};
inline constexpr AdSize AdSize::Native_banner_minimal_320x80{320, 80};

}  // namespace Kelvo::ADS
