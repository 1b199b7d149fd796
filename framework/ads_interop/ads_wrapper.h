// The advertising subsystem's parts that the framework calls directly: the ads wrapper (paced
// interstitials, the banner lifecycles) and the edition's own ad layer. The advertising
// subsystem registers them at start-up; until then nothing is registered and the framework's
// calls answer as the wrapper does when nothing can be shown.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/callback.h"
#include "engine/objects/game_static.h"
#include "framework/ads_interop/ad_types.h"

namespace Kelvo::ADS {

class IBannerLifecycle {
 public:
  virtual ~IBannerLifecycle() = default;
  // A one-shot override for the next refresh: `visible` forces the banner shown or hidden (no
  // value: the scene's rule), Undefined and no size keep the scene's.
  virtual void OverrideSettings(std::optional<bool> visible, AdPosition pos,
                                std::optional<AdSize> size) = 0;
};

class IAdsWrapper {
 public:
  virtual ~IAdsWrapper() = default;
  // The paced interstitial request; a false answer has already posted the interstitial-closed
  // event to the next frame.
  virtual bool ShowInterstitial() = 0;
  virtual IBannerLifecycle* small_banner_lifecycle() = 0;
  virtual IBannerLifecycle* native_banner_lifecycle() = 0;
};

class IEditionAdLayer {
 public:
  virtual ~IEditionAdLayer() = default;
  virtual void CloseBanner() = 0;
  // Shows the edition's best ready interstitial, or nothing; it tells the facade nothing.
  virtual void ShowInterstitial() {}
  // Shows a rewarded video; `on_watched` runs once it has been watched to its end. An edition
  // that has no video to show (none loaded, or not on a device) never calls it. `method` names
  // the callback's routine for the edition's analytics (empty: none).
  virtual void PlayVideo(engine::Callback<void()> /*on_watched*/, std::string /*method*/ = {}) {}
};

struct AdsServices {
  static inline engine::GameStatic<std::shared_ptr<IAdsWrapper>> wrapper;
  static inline engine::GameStatic<std::shared_ptr<IEditionAdLayer>> edition;

  // The wrapper's paced interstitial, or, with no wrapper, the closed event on the next frame
  // (nothing could be shown).
  static bool ShowInterstitial();
};

}  // namespace Kelvo::ADS
