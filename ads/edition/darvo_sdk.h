// The edition's own ad layer: one persistent scene component that loads and shows every ad the
// player sees in this edition through the edition's ad SDK (ads/sdk/edition_ad_sdk.h): three
// interstitials in order of preference (full-screen video slot 1, the "new interstitial"; slot
// 0; the express interstitial), a rewarded video with a completion callback, an express banner
// and a larger express feed ad, a splash ad, test and toast operations.
//
// Starts and every load, show and close run on the phone only; elsewhere they return at once
// with no SDK call and no log line. The size setters, the ready table and DisposeAds work
// everywhere. The layer tells the ads facade nothing.
//
// The first scene holds the layer; a later copy destroys its own object. Callers reach it
// through Instance(), which is null when no layer lives, meaning "show nothing":
//
//   if (DarvoSdk* sdk = DarvoSdk::Instance()) sdk->ShowInterstitial();
//
// SDK answers arrive on the SDK's thread; the listeners (darvo_sdk_listeners.h) move each to the
// main thread through the next-frame queue before it touches the layer.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "ads/sdk/edition_ad_sdk.h"
#include "engine/callback.h"
#include "engine/math/math.h"
#include "engine/objects/component.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "framework/ads_interop/ads_wrapper.h"

namespace Kelvo::ADS {

class DarvoSdk : public engine::Component {
 public:
  // The keys of the ready table.
  enum class AdType {
    Interstitial = 0,
    RewardVideo = 1,
    FullScreenVideo = 2,
    Banner = 3,
    NewInterstitial = 4,
    Feed = 5
  };
  // The kind numbers of the express listeners, and of the full-screen slots.
  static constexpr int kFeed = 0, kBanner = 1, kInterstitial = 2;
  static constexpr int kSlot0 = 0, kSlot1 = 1;

  // The live layer, or null: show nothing.
  static DarvoSdk* Instance() { return instance_.get(); }

  // The best ready interstitial, or nothing.
  void ShowInterstitial();
  // Shows the loaded rewarded video (cached or not); `callback` runs once when it completes.
  // With no video held nothing is shown and `callback` is never called. `method` names the
  // callback's routine for the analytics event (empty: none).
  void PlayVideo(engine::Callback<void()> callback, std::string method = {});
  void ShowBanner();
  void ShowBanner(float width, float height);
  // Destroys the shown banner (if any) and loads a fresh one.
  void CloseBanner();
  void CloseBanner(float width, float height);
  void ShowFeed();
  void ShowFeed(float width, float height);
  void CloseFeed();
  void CloseFeed(float width, float height);
  void LoadFeed(float width, float height);
  void PlayFullScreenVideo();
  void CloseExpressInterstitialAd();
  void LoadSplashAd();
  // Forgets and destroys every held ad; loads nothing. On every platform.
  void DisposeAds();
  bool GetNativeAdManager();
  bool GetActivity();
  bool GetSplashAdManager();
  // All code ids to the ad network's test account (from the settings' edition_test_account).
  void SetHorizontalTestArgs();
  void SetVerticalTestArgs();
  void TestVideoComplete();
  static void showToast(const std::string& message);

  static void SetFeedSize(float width, float height);
  static void SetBannerSize(float width, float height);
  static engine::Vector2 feedSize() { return feedSize_; }
  static engine::Vector2 bannerSize() { return bannerSize_; }

  // The ready table: the first mention of a type adds it as `value` (false when none) and
  // answers false; later, a given value is stored, and the answer is the stored flag.
  bool isAdReady(AdType type, std::optional<bool> value = std::nullopt);
  // Called once by the SDK after its start, on the main thread.
  static void callbackmethod(bool success, const std::string& message);
  void LoadAds();

  // Scene data: the ad network's ids, the analytics channel and app key.
  std::string AppID, SplashID, InterstitialID, RewardVideoID, FullScreenVideoID, BannerID, FeedID,
      NewInterstitialID, PackageName, AnalysisID;

  // Held by the layer but set by none of its operations: the SDK's native ads and express splash
  // (0: none), and two Java ad objects, held as known or not like the layer's other Java objects.
  // Only DisposeAds touches any of them: it forgets the two Java objects.
  Sdk::AdHandle bannerAd = 0, feedAd = 0, intersititialAd = 0;
  Sdk::AdHandle expressSplashAd = 0;
  bool mBannerAd = false, mIntersititialAd = false;
  // The feed size of the layer's test page; nothing reads them.
  std::string testFeedWidth = "350", testFeedHeight = "0";

  // Loads.
  void LoadExpressInterstitialAd();
  void LoadExpressRewardAd();
  void LoadExpressFullScreenVideoAd(int slot);
  void LoadExpressBannerAd();
  void LoadExpressFeedAd();

  // The load and interaction answers, on the main thread (called by the listeners).
  void OnExpressAdLoad(int kind, const std::vector<Sdk::AdHandle>& ads);
  void OnExpressAdError(int kind, const std::string& message);
  void OnFullScreenLoad(int slot, Sdk::AdHandle ad);
  void OnFullScreenCached(int slot);
  void OnFullScreenError(int slot, const std::string& message);
  void OnRewardLoad(Sdk::AdHandle ad);
  void OnRewardCached();
  void OnRewardError(const std::string& message);
  void OnExpressClosed(int kind);
  void OnDislikeCancel(int kind);
  void OnDislikeSelected(int kind, const std::string& reason);
  void OnFullScreenClosed(int slot);
  void OnRewardClosed();
  void OnRewardComplete();
  void OnSplashLoad(Sdk::AdHandle ad);
  void DestroySplashView();

  // What the layer holds, for its listeners and tests.
  Sdk::AdHandle rewardAd() const { return rewardAd_; }
  Sdk::AdHandle fullScreenVideoAd() const { return fullScreenVideoAd_; }
  Sdk::AdHandle newInterstitialAd() const { return newInterstitialAd_; }
  Sdk::AdHandle expressBannerAd() const { return mExpressBannerAd_; }
  Sdk::AdHandle expressFeedAd() const { return mExpressFeedad_; }
  Sdk::AdHandle expressInterstitialAd() const { return mExpressInterstitialAd_; }
  bool has_onReward() const { return static_cast<bool>(onReward_); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Sdk::EditionAdSdk& sdk();
  Sdk::EditionAdSdk& AdNative();
  void ShowExpressFullScreenVideoAd(int slot);
  void ShowExpressInterstitialAd();
  void ShowExpressRewardAd(engine::Callback<void()> callback, std::string method);
  void ShowExpressBannerAd();
  void ShowExpressFeedAd();
  void SetTestArgs(bool vertical);

  static inline engine::GameStatic<engine::Handle<DarvoSdk>> instance_;
  static inline engine::GameStatic<engine::Vector2> feedSize_{engine::Vector2{350.0f, 0.0f}};
  static inline engine::GameStatic<engine::Vector2> bannerSize_{engine::Vector2{320.0f, 50.0f}};

  std::map<AdType, bool> adLoadDict_;
  engine::Callback<void()> onReward_;
  std::string onRewardMethod_;
  bool adNativeMade_ = false;
  bool activity_ = false;
  bool nativeAdManager_ = false;
  bool splashAdManager_ = false;
  Sdk::AdHandle rewardAd_ = 0, fullScreenVideoAd_ = 0, newInterstitialAd_ = 0;
  Sdk::AdHandle mExpressFeedad_ = 0, mExpressBannerAd_ = 0, mExpressInterstitialAd_ = 0;
  Sdk::AdHandle splashAd_ = 0;
  std::shared_ptr<Sdk::EditionAdSdk> sdk_;
};

// The framework's door to the layer (AdsServices::edition): each call goes to the live layer,
// or does nothing when none lives.
class DarvoSdkLink : public IEditionAdLayer {
 public:
  void CloseBanner() override;
  void ShowInterstitial() override;
  void PlayVideo(engine::Callback<void()> on_watched, std::string method) override;
};

}  // namespace Kelvo::ADS
