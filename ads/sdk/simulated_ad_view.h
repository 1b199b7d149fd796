// What the simulated ad SDK shows, on a canvas of its own above every other: the full-screen
// panel "AdFullScreen" (title "AdTitle", close button "AdClose"), the banner box "AdBanner"
// (close "AdBannerClose") and the feed box "AdFeed" (close "AdFeedClose"). Each frame it gives
// the SDK's due answers and shows what the SDK has on screen. Sizes in dp become pixels at the
// screen's density (an unknown density, 0, is taken as 160).
//
//   object->AddComponent<SimulatedAdView>()->Bind(sdk);
#pragma once

#include <memory>

#include "ads/sdk/simulated_edition_sdk.h"
#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"
#include "engine/ui/graphic.h"

namespace Kelvo::ADS::Sdk {

// Pixels for `dp` at a screen density (dots per inch); 0, unknown, counts as 160.
float DpToPixels(float dp, float dpi);

class SimulatedAdView : public engine::Component {
 public:
  void Bind(std::weak_ptr<SimulatedEditionSdk> sdk) { sdk_ = std::move(sdk); }

  static constexpr int kSortingOrder = 32767;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void CloseFullScreen();
  void CloseBanner();
  void CloseFeed();
  void Tapped(SimulatedEditionSdk::Place place);
  void Show(const SimulatedEditionSdk::OnScreen& screen);

  std::weak_ptr<SimulatedEditionSdk> sdk_;
  engine::Handle<engine::GameObject> full_screen_, close_, banner_, feed_;
  engine::Handle<engine::Text> title_;
};

}  // namespace Kelvo::ADS::Sdk
