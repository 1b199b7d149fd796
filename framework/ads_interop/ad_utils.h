// Banner layout: how large a banner is on a screen, in pixels, and where it sits.
//
// Banner sizes scale with the screen against a few reference screens (one per aspect ratio);
// the reference nearest the screen's aspect gives the scale. Positions put the banner's top-left
// corner on a screen whose origin is the top-left corner, y downwards.
//
//   engine::Vector2 px = AdUtils::GetAdSizeForCurrentScreen(AdSize::Standard_banner_320x50);
//   engine::Rect place = AdUtils::GetBannerRect(std::nullopt, AdPosition::Bottom_Centered, 0);
//   AdUtils::DrawBannerRectGUI(std::nullopt, AdPosition::Top_Centered, 0, {1, 0, 0, 1}, "Mock ");
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "framework/ads_interop/ad_types.h"

namespace Kelvo::ADS {

class AdUtils {
 public:
  // One reference screen and the banner size made for it.
  struct BannerProp {
    BannerProp(engine::Vector2 banner_size, engine::Vector2 resolution);

    // How much larger the screen is than the reference (by their longer sides).
    float GetScreenScale(float width, float height) const;
    // The banner's size in pixels on that screen; a smart banner (or no size) spans the current
    // screen's width and is 40 points high.
    engine::Vector2 GetAdSizeOnScreen(const std::optional<AdSize>& ad_size, float screen_width,
                                      float screen_height) const;

    float aspect;        // the reference screen's width ÷ height
    float banner_scale;  // the reference banner's width ÷ 320
    engine::Vector2 resolution;
  };

  // The reference screens in ascending aspect, filled on first use.
  static std::vector<BannerProp>& banner_aspects();

  // The reference nearest `aspect` (ties go to the wider one); the widest beyond the table's end;
  // none for an empty table.
  static std::optional<BannerProp> GetBannerProp(float aspect);
  // The banner's size in pixels on a screen of that size; (0, 0) without a reference.
  static engine::Vector2 GetAdSizeForScreen(const std::optional<AdSize>& ad_size,
                                            float screen_width, float screen_height);
  static engine::Vector2 GetAdSizeForCurrentScreen(const std::optional<AdSize>& ad_size);
  // The top-left corner of a banner of `ad_size_px` pixels at `ad_position` on the current screen;
  // (0, 0) for Undefined.
  static engine::Vector2 GetBannerTopLeftCorner(AdPosition ad_position, engine::Vector2 ad_size_px);
  // Where the banner lies on the current screen: sized for the current screen when `aspect` is 0,
  // otherwise by the reference nearest `aspect` (empty without one).
  static engine::Rect GetBannerRect(const std::optional<AdSize>& banner_size, AdPosition banner_pos,
                                    float aspect);
  // The same, after making the debug drawing colour `color` at half opacity ((0, 0, 0, 0) is
  // white).
  static engine::Rect GetBannerRect(const std::optional<AdSize>& banner_size, AdPosition banner_pos,
                                    float aspect, engine::Color color);
  // A debugging aid: a button over where the banner would lie, captioned with `label`, the size
  // and the screens to check it on; no size is the standard 320 x 50 banner.
  static void DrawBannerRectGUI(const std::optional<AdSize>& banner_size, AdPosition banner_pos,
                                float aspect, engine::Color color, const std::string& label);
};

}  // namespace Kelvo::ADS
