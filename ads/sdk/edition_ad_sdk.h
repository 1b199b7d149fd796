// The port of the edition's ad network SDK, with its two Java glue classes and the analytics SDK
// the edition starts: the calls the edition's ad layer (ads/edition/darvo_sdk.h) makes and the
// listener objects through which the SDK answers.
//
// The SDK calls its listeners from a thread of its own; listeners move every answer to the main
// thread (Kelvo::NextFrameCall) before it touches the game. As it stands (no SDK in this build)
// the port answers as a device without the SDK: nothing loads and no listener is ever called.
// `--platform android` installs the simulated SDK (ads/sdk/simulated_edition_sdk.h); tests
// install a fake.
//
//   std::shared_ptr<EditionAdSdk> sdk = Adapters::SdkSlot<EditionAdSdk>::Get();
//   sdk->LoadRewardVideo(request, std::make_shared<MyRewardLoadListener>());
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace Kelvo::ADS::Sdk {

// The Java glue classes the layer reaches through the engine's Java bridge.
inline constexpr const char* kNativeAdManagerClass = "vuz.bytedance.android.NativeAdManager";
inline constexpr const char* kSplashAdManagerClass = "vuz.bytedance.android.SplashAdManager";

// The SDK's number for one loaded ad; 0 names none.
using AdHandle = int;

// One slot request: what a load asks the SDK for.
struct SlotRequest {
  std::string code_id;
  // The express view size (width, height) in dp; none for the non-express slots.
  std::optional<engine::Vector2> express_size;
  // How many ads to deliver; 0 leaves the SDK's own count.
  int ad_count = 0;
  engine::Vector2 image_size{1080, 1920};
  bool deep_link = false;
  std::string user_id;
  std::string media_extra;
  bool horizontal = false;
};

// The answers to an express load (interstitial, banner, feed).
class ExpressLoadListener {
 public:
  virtual ~ExpressLoadListener() = default;
  virtual void OnError(int code, const std::string& message) = 0;
  virtual void OnExpressAdLoad(const std::vector<AdHandle>& ads) = 0;
};

// What happens to a shown express ad.
class ExpressInteractionListener {
 public:
  virtual ~ExpressInteractionListener() = default;
  virtual void OnAdClicked() = 0;
  virtual void OnAdShow() = 0;
  virtual void OnRenderFail(const std::string& message, int code) = 0;
  virtual void OnRenderSuccess(float width, float height) = 0;
  virtual void OnAdClose() = 0;
  virtual void OnAdRemoved() = 0;
};

// The dislike dialogue of an express banner or feed ad.
class DislikeListener {
 public:
  virtual ~DislikeListener() = default;
  virtual void OnCancel() = 0;
  virtual void OnShow() = 0;
  virtual void OnSelected(int index, const std::string& reason, bool enforce) = 0;
};

// The answers to a full-screen or rewarded video load.
class VideoLoadListener {
 public:
  virtual ~VideoLoadListener() = default;
  virtual void OnError(int code, const std::string& message) = 0;
  virtual void OnAdLoad(AdHandle ad) = 0;
  virtual void OnExpressAdLoad(AdHandle ad) = 0;
  virtual void OnVideoCached() = 0;
};

// What happens to a shown full-screen or rewarded video (OnRewardVerify: rewarded only).
class VideoInteractionListener {
 public:
  virtual ~VideoInteractionListener() = default;
  virtual void OnAdShow() = 0;
  virtual void OnAdVideoBarClick() = 0;
  virtual void OnAdClose() = 0;
  virtual void OnVideoComplete() = 0;
  virtual void OnVideoError() = 0;
  virtual void OnSkippedVideo() = 0;
  virtual void OnRewardVerify(bool /*verified*/, int /*amount*/, const std::string& /*name*/) {}
};

// The download of an advertised app.
class DownloadListener {
 public:
  virtual ~DownloadListener() = default;
  virtual void OnIdle() = 0;
  virtual void OnDownloadActive() = 0;
  virtual void OnDownloadPaused() = 0;
  virtual void OnDownloadFailed() = 0;
  virtual void OnDownloadFinished() = 0;
  virtual void OnInstalled() = 0;
};

class SplashLoadListener {
 public:
  virtual ~SplashLoadListener() = default;
  virtual void OnError(int code, const std::string& message) = 0;
  // `ad` 0: the SDK delivered none.
  virtual void OnSplashAdLoad(AdHandle ad) = 0;
};

class SplashInteractionListener {
 public:
  virtual ~SplashInteractionListener() = default;
  virtual void OnAdClicked(int interaction_type) = 0;
  virtual void OnAdShow(int interaction_type) = 0;
  virtual void OnAdSkip() = 0;
  virtual void OnAdTimeOver() = 0;
  virtual void OnAdClose() = 0;
};

class EditionAdSdk {
 public:
  using InitDone = std::function<void(bool success, const std::string& message)>;

  virtual ~EditionAdSdk() = default;

  // The ad SDK. `done` is called once the SDK is ready, or failed to start.
  virtual void Init(InitDone /*done*/) {}
  virtual void RequestPermissions() {}
  virtual void LoadExpressInterstitial(const SlotRequest&, std::shared_ptr<ExpressLoadListener>) {}
  virtual void LoadRewardVideo(const SlotRequest&, std::shared_ptr<VideoLoadListener>) {}
  virtual void LoadFullScreenVideo(const SlotRequest&, std::shared_ptr<VideoLoadListener>) {}
  virtual void LoadExpressBanner(const SlotRequest&, std::shared_ptr<ExpressLoadListener>) {}
  virtual void LoadNativeExpress(const SlotRequest&, std::shared_ptr<ExpressLoadListener>) {}
  virtual void LoadSplash(const SlotRequest&, std::shared_ptr<SplashLoadListener>) {}
  // The listeners an ad answers through once shown.
  virtual void SetVideoListener(AdHandle, std::shared_ptr<VideoInteractionListener>) {}
  virtual void SetExpressListener(AdHandle, std::shared_ptr<ExpressInteractionListener>) {}
  virtual void SetDownloadListener(AdHandle, std::shared_ptr<DownloadListener>) {}
  virtual void SetSplashListener(AdHandle, std::shared_ptr<SplashInteractionListener>) {}
  // A full-screen or rewarded video, shown by the SDK.
  virtual void ShowVideo(AdHandle) {}
  virtual void SetSlideInterval(AdHandle, int /*milliseconds*/) {}
  // An express ad shown, or destroyed, by the SDK's native-ad manager on the current activity.
  virtual void ShowExpressAd(AdHandle, std::shared_ptr<ExpressInteractionListener>,
                             std::shared_ptr<DislikeListener>) {}
  virtual void DestroyExpressAd(AdHandle) {}
  virtual int SplashInteractionType(AdHandle) { return 0; }

  // The Java bridge: the current activity, and the glue classes' static getters (false: the
  // object is not there).
  virtual bool GetActivity() { return false; }
  virtual bool GetNativeAdManager() { return false; }
  virtual bool GetSplashAdManager() { return false; }
  virtual void ShowSplashAd(AdHandle) {}
  virtual void DestroySplashView() {}
  virtual void ShowToast(const std::string& /*message*/, int /*duration*/) {}

  // The analytics SDK.
  virtual void StartAnalytics(const std::string& /*app_key*/, const std::string& /*channel*/) {}
  virtual void AnalyticsEvent(const std::string& /*name*/, const std::string& /*label*/) {}
};

}  // namespace Kelvo::ADS::Sdk
