// Where the edition's ads stand in the scenes.
//
//   MakeEditionAdLayer()   in the boot scene: the edition's ad layer "DarvoSdk" with the ad
//                          network's ids, and the one interstitial timer "MyAds" (180 s); both
//                          live for the rest of the run, so the story always finds the layer.
//   MakeEditionBanner(...) in a level: the canvas "EditionBanner" with the banner control
//                          "MyBannerControl" and its "ContinueButton" beside the feed ad.
#pragma once

namespace content {

void MakeEditionAdLayer();

struct EditionBannerDef {
  bool first_scene = false;
  bool big_banner = false;
};
void MakeEditionBanner(const EditionBannerDef& def);

}  // namespace content
