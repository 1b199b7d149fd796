// Where the edition's ads stand in the scenes.
//
//   MakeEditionAdLayer()   in the boot scene: the edition's ad layer "DarvoSdk" with the ad
//                          network's ids, and the one interstitial timer "MyAds" (180 s); both
//                          live for the rest of the run, so the story always finds the layer.
//   MakeEditionBanner(...) in a level: the canvas "EditionBanner" with the banner control
//                          "MyBannerControl" and its "ContinueButton" beside the feed ad, drawn
//                          beneath the level's other canvases (kEditionBannerOrder).
#pragma once

#include "engine/math/math.h"

namespace content {

void MakeEditionAdLayer();

// The banner control's canvas sorts under the level's canvases (their order is 0).
inline constexpr int kEditionBannerOrder = -1;
inline constexpr engine::Vector2 kContinueSize = {220, 110};

struct EditionBannerDef {
  bool first_scene = false;
  bool big_banner = false;
  // Where the continue button's middle stands from the screen's top middle, in pixels: left of
  // the feed ad, which covers 350 pixels either side of the middle at the top.
  engine::Vector2 button_at = {-540, -75};
};
void MakeEditionBanner(const EditionBannerDef& def);

}  // namespace content
