/*
 * Runs the life cycle of the edition's ads: request, hold, show, close, request again. Start
 * initialises the SDK, and a successful answer leads through callbackmethod to LoadAds. A load
 * hands the SDK a listener whose answers come back as the On... methods, which keep the ad's
 * handle (0 means none) and update the ready table. The show methods work from the held handles,
 * and a closed ad clears its ready flag and asks for its successor. Feed and banner sizes are
 * static and are read when a request is built, so a new size must be set before the load that
 * should use it.
 */
#include "ads/edition/darvo_sdk.h"

#include <utility>

#include "ads/edition/darvo_sdk_listeners.h"
#include "ads/sdk/sdk_slot.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "engine/platform.h"
#include "framework/services/next_frame_call.h"

namespace Kelvo::ADS {
namespace {

// Gives the name used in the close log line; a slot other than kSlot1 counts as slot 0.
const char* SlotName(int slot) {
  return slot == DarvoSdk::kSlot1 ? "newInterstitial" : "fullScreenVideoAd";
}

// Maps a slot to its key in the ready table, so that the cached and the closed answer of one slot
// change the same flag: slot 1 gives NewInterstitial, slot 0 gives FullScreenVideo.
DarvoSdk::AdType SlotType(int slot) {
  return slot == DarvoSdk::kSlot1 ? DarvoSdk::AdType::NewInterstitial
                                  : DarvoSdk::AdType::FullScreenVideo;
}

}  // namespace

Sdk::EditionAdSdk& DarvoSdk::sdk() {
  // Looked up on first use and then kept, so later calls reach the same SDK object. The slot must
  // be filled before that first call, since the result is dereferenced right away.
  if (!sdk_)
    sdk_ = Sdk::SdkSlot<Sdk::EditionAdSdk>::Get();
  return *sdk_;
}

// The load methods take the SDK from here and not from sdk(), so a permission request goes out
// ahead of each ad request.
Sdk::EditionAdSdk& DarvoSdk::AdNative() {
  adNativeMade_ = true;
  sdk().RequestPermissions();
  return sdk();
}

void DarvoSdk::Awake() {
  // A second copy returns before instance_ is assigned, which leaves the earlier layer registered
  // together with the ads it holds.
  if (DarvoSdk* live = Instance(); live && live != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance_ = this;
  engine::DontDestroyOnLoad(&gameObject());
  // The SDK's answers reach the main thread through the next-frame queue, whose service only
  // the main thread may make: it is there before the first call of the SDK.
  NextFrameCall::CheckAgent();
}

void DarvoSdk::Start() {
  // Instance() is compared again so that a copy rejected in Awake does not initialise the SDK a
  // second time.
  if (!engine::Application::isMobilePlatform() || Instance() != this)
    return;
  // The answer is posted with its own copies of the flag and the text, because it runs after this
  // callback has returned. It captures no layer: callbackmethod asks for Instance() when it runs.
  sdk().Init([](bool success, const std::string& message) {
    EditionListeners::Post([success, message] { DarvoSdk::callbackmethod(success, message); });
  });
  // Analytics starts as soon as Init returns; it does not wait for the answer that callbackmethod
  // receives.
  sdk().StartAnalytics(AnalysisID, PackageName);
}

void DarvoSdk::OnDestroy() {
  // Only the registered layer clears the handle. Without the test, a rejected copy being destroyed
  // would unregister the live layer.
  if (Instance() == this)
    instance_ = nullptr;
}

void DarvoSdk::callbackmethod(bool success, const std::string& message) {
  engine::Log::Info(std::string(17, '`') + "初始化" + std::string(6, '`') +
                    (success ? "True" : "False") + "-----" + message);
  // Ads are requested only after a successful start. A failure is logged and nothing is retried
  // here.
  if (success) {
    if (DarvoSdk* sdk = Instance())
      sdk->LoadAds();
  }
}

// The six requests are answered separately through their own listeners, so a failure of one does
// not hold back the others. The splash ad is not among them.
void DarvoSdk::LoadAds() {
  LoadExpressInterstitialAd();
  LoadExpressRewardAd();
  LoadExpressFullScreenVideoAd(kSlot0);
  LoadExpressFullScreenVideoAd(kSlot1);
  LoadExpressBannerAd();
  LoadExpressFeedAd();
}

bool DarvoSdk::isAdReady(AdType type, std::optional<bool> value) {
  const auto found = adLoadDict_.find(type);
  // The first mention stores the value but still answers false. On an empty table,
  // isAdReady(Banner, true) adds true and returns false; the next isAdReady(Banner) returns true.
  // Callers that set a flag must therefore not rely on the returned value.
  if (found == adLoadDict_.end()) {
    adLoadDict_.emplace(type, value.value_or(false));
    return false;
  }
  if (value)
    found->second = *value;
  return found->second;
}

// Static, so the size can be set with no layer alive. It takes effect when LoadExpressFeedAd next
// builds a request.
void DarvoSdk::SetFeedSize(float width, float height) {
  feedSize_ = engine::Vector2{width, height};
}

void DarvoSdk::SetBannerSize(float width, float height) {
  bannerSize_ = engine::Vector2{width, height};
}

// Loads.

void DarvoSdk::LoadExpressInterstitialAd() {
  if (!engine::Application::isMobilePlatform())
    return;
  // The exchange zeroes the member before the SDK destroys the ad, so the layer never holds a
  // handle to a destroyed ad. The same pattern guards the banner and the feed.
  if (mExpressInterstitialAd_)
    sdk().DestroyExpressAd(std::exchange(mExpressInterstitialAd_, 0));
  Sdk::SlotRequest request{.code_id = InterstitialID,
                           .express_size = engine::Vector2{320, 0},
                           .ad_count = 1,
                           .deep_link = true};
  AdNative().LoadExpressInterstitial(request, EditionListeners::ExpressLoad(this, kInterstitial));
}

void DarvoSdk::LoadExpressRewardAd() {
  if (!engine::Application::isMobilePlatform())
    return;
  // The old handle is dropped before the request, so until OnRewardLoad stores a new one,
  // ShowExpressRewardAd finds 0, logs and shows nothing.
  rewardAd_ = 0;
  Sdk::SlotRequest request{.code_id = RewardVideoID,
                           .deep_link = true,
                           .user_id = "user123",
                           .media_extra = "media_extra",
                           .horizontal = true};
  AdNative().LoadRewardVideo(request, EditionListeners::RewardLoad(this));
}

void DarvoSdk::LoadExpressFullScreenVideoAd(int slot) {
  if (!engine::Application::isMobilePlatform())
    return;
  // The slot picks the code id here and travels on in the listener, which is how the answer finds
  // the right member. A handle already held stays in place until OnFullScreenLoad replaces it.
  Sdk::SlotRequest request{.code_id = slot == kSlot1 ? NewInterstitialID : FullScreenVideoID,
                           .deep_link = true,
                           .horizontal = true};
  AdNative().LoadFullScreenVideo(request, EditionListeners::FullScreenLoad(this, slot));
}

void DarvoSdk::LoadExpressBannerAd() {
  if (!engine::Application::isMobilePlatform())
    return;
  if (mExpressBannerAd_)
    sdk().DestroyExpressAd(std::exchange(mExpressBannerAd_, 0));
  // bannerSize() is read now; a size set after this point waits for the next request.
  Sdk::SlotRequest request{.code_id = BannerID,
                           .express_size = bannerSize(),
                           .ad_count = 1,
                           .deep_link = true,
                           .horizontal = true};
  AdNative().LoadExpressBanner(request, EditionListeners::ExpressLoad(this, kBanner));
}

void DarvoSdk::LoadExpressFeedAd() {
  if (!engine::Application::isMobilePlatform())
    return;
  if (mExpressFeedad_)
    sdk().DestroyExpressAd(std::exchange(mExpressFeedad_, 0));
  Sdk::SlotRequest request{.code_id = FeedID,
                           .express_size = feedSize(),
                           .ad_count = 1,
                           .deep_link = true,
                           .horizontal = true};
  AdNative().LoadNativeExpress(request, EditionListeners::ExpressLoad(this, kFeed));
}

void DarvoSdk::LoadFeed(float width, float height) {
  // The size must come first, since the load copies it into its request. Off the phone the size is
  // still stored, though no load follows.
  SetFeedSize(width, height);
  LoadExpressFeedAd();
}

// Load answers.

void DarvoSdk::OnExpressAdLoad(int kind, const std::vector<Sdk::AdHandle>& ads) {
  engine::Log::Info("OnExpressAdLoad type=" + EditionListeners::KindName(kind));
  // An empty answer changes neither the handle nor the ready flag.
  if (ads.empty())
    return;
  // The express requests ask for one ad, so only the first handle is kept.
  const Sdk::AdHandle ad = ads.front();
  if (kind == kInterstitial) {
    mExpressInterstitialAd_ = ad;
    // Express ads count as ready once loaded. The video ads get a separate cached answer, and
    // their flags wait for it.
    isAdReady(AdType::Interstitial, true);
  } else if (kind == kBanner) {
    mExpressBannerAd_ = ad;
    isAdReady(AdType::Banner, true);
  } else {
    mExpressFeedad_ = ad;
    // The feed receives its listeners already at load, while the interstitial and banner receive
    // theirs when shown.
    sdk().SetExpressListener(ad, EditionListeners::ExpressInteraction(this, kFeed));
    sdk().SetDownloadListener(ad, EditionListeners::Download(kFeed));
    isAdReady(AdType::Feed, true);
  }
}

// Only logs: the handle and the ready flag keep their values, and no new request is made.
void DarvoSdk::OnExpressAdError(int kind, const std::string& message) {
  engine::Log::Error("type=" + EditionListeners::KindName(kind) + ",onExpressAdError: " + message);
}

void DarvoSdk::OnFullScreenLoad(int slot, Sdk::AdHandle ad) {
  engine::Log::Info(slot == kSlot1 ? "OnNewInterstitialLoad" : "OnFullScreenAdLoad");
  // The show path for full-screen videos attaches no listeners, so they must be set here; without
  // them a close would not reach OnFullScreenClosed and no successor would be loaded.
  sdk().SetVideoListener(ad, EditionListeners::FullScreenInteraction(this, slot));
  sdk().SetDownloadListener(ad, EditionListeners::Download(slot));
  (slot == kSlot1 ? newInterstitialAd_ : fullScreenVideoAd_) = ad;
}

void DarvoSdk::OnFullScreenCached(int slot) {
  engine::Log::Info(slot == kSlot1 ? "OnNewInterstitialCached" : "OnFullScreenVideoCached");
  // The handle was stored by OnFullScreenLoad, but only this flag lets ShowInterstitial choose the
  // slot. PlayFullScreenVideo tests the handle alone and can show the video earlier.
  isAdReady(SlotType(slot), true);
}

void DarvoSdk::OnFullScreenError(int slot, const std::string& message) {
  engine::Log::Error(std::string("type=") + (slot == kSlot1 ? "新插屏" : "全屏视屏") +
                     ",OnFullScreenError: " + message);
}

void DarvoSdk::OnRewardLoad(Sdk::AdHandle ad) {
  engine::Log::Info("OnRewardVideoAdLoad");
  // This listener brings the completion that pays out the callback given to PlayVideo, and the
  // close that requests the next video.
  sdk().SetVideoListener(ad, EditionListeners::RewardInteraction(this));
  sdk().SetDownloadListener(ad, EditionListeners::Download(0));
  rewardAd_ = ad;
}

void DarvoSdk::OnRewardCached() {
  engine::Log::Info("OnRewardVideoCached");
  isAdReady(AdType::RewardVideo, true);
}

void DarvoSdk::OnRewardError(const std::string& message) {
  engine::Log::Error("OnRewardError: " + message);
}

// Showing.

void DarvoSdk::ShowInterstitial() {
  if (!engine::Application::isMobilePlatform())
    return;
  // The first ready type wins. With FullScreenVideo and Interstitial ready but NewInterstitial
  // not, slot 0 is played. With none ready the call ends without a log line.
  if (isAdReady(AdType::NewInterstitial))
    ShowExpressFullScreenVideoAd(kSlot1);
  else if (isAdReady(AdType::FullScreenVideo))
    ShowExpressFullScreenVideoAd(kSlot0);
  else if (isAdReady(AdType::Interstitial))
    ShowExpressInterstitialAd();
}

void DarvoSdk::ShowExpressFullScreenVideoAd(int slot) {
  const Sdk::AdHandle ad = slot == kSlot1 ? newInterstitialAd_ : fullScreenVideoAd_;
  if (!ad) {
    engine::Log::Error(slot == kSlot1 ? "新插屏无法显示，请先加载广告"
                                      : "全屏视频无法显示,请先加载广告");
    return;
  }
  sdk().ShowVideo(ad);
}

void DarvoSdk::PlayFullScreenVideo() {
  if (engine::Application::isMobilePlatform())
    ShowExpressFullScreenVideoAd(kSlot0);
}

void DarvoSdk::ShowExpressInterstitialAd() {
  if (!engine::Application::isMobilePlatform())
    return;
  if (!mExpressInterstitialAd_) {
    engine::Log::Error("插屏无法显示，请先加载广告");
    return;
  }
  // The null in the show call below means no dislike listener: only the banner and the feed have
  // one, and OnDislikeSelected relies on that.
  sdk().SetDownloadListener(mExpressInterstitialAd_, EditionListeners::Download(kInterstitial));
  GetActivity();
  sdk().ShowExpressAd(mExpressInterstitialAd_,
                      EditionListeners::ExpressInteraction(this, kInterstitial), nullptr);
}

void DarvoSdk::PlayVideo(engine::Callback<void()> callback, std::string method) {
  if (engine::Application::isMobilePlatform())
    ShowExpressRewardAd(std::move(callback), std::move(method));
}

void DarvoSdk::ShowExpressRewardAd(engine::Callback<void()> callback, std::string method) {
  // Tested before the callback is stored, so a refused call neither leaves its callback waiting
  // for some later video nor replaces one still pending.
  if (!rewardAd_) {
    engine::Log::Error("激励视频无法显示，请先加载广告");
    return;
  }
  onReward_ = std::move(callback);
  onRewardMethod_ = std::move(method);
  sdk().ShowVideo(rewardAd_);
}

void DarvoSdk::ShowBanner() {
  if (engine::Application::isMobilePlatform())
    ShowExpressBannerAd();
}

void DarvoSdk::ShowBanner(float width, float height) {
  // The held banner was requested with the size of its own load; this size goes into the next
  // banner request.
  SetBannerSize(width, height);
  ShowBanner();
}

void DarvoSdk::ShowExpressBannerAd() {
  if (!mExpressBannerAd_) {
    engine::Log::Error("横幅无法显示，请先加载广告");
    return;
  }
  sdk().SetSlideInterval(mExpressBannerAd_, 30000);
  sdk().SetDownloadListener(mExpressBannerAd_, EditionListeners::Download(kBanner));
  GetActivity();
  sdk().ShowExpressAd(mExpressBannerAd_, EditionListeners::ExpressInteraction(this, kBanner),
                      EditionListeners::Dislike(this, kBanner));
}

void DarvoSdk::ShowFeed() {
  if (engine::Application::isMobilePlatform())
    ShowExpressFeedAd();
}

void DarvoSdk::ShowFeed(float width, float height) {
  SetFeedSize(width, height);
  ShowFeed();
}

void DarvoSdk::ShowExpressFeedAd() {
  if (!mExpressFeedad_) {
    engine::Log::Error("信息流无法显示，请先加载广告");
    return;
  }
  sdk().SetExpressListener(mExpressFeedad_, EditionListeners::ExpressInteraction(this, kFeed));
  sdk().SetDownloadListener(mExpressFeedad_, EditionListeners::Download(kFeed));
  sdk().ShowExpressAd(mExpressFeedad_, EditionListeners::ExpressInteraction(this, kFeed),
                      EditionListeners::Dislike(this, kFeed));
}

// Closing.

void DarvoSdk::CloseBanner() {
  if (!engine::Application::isMobilePlatform())
    return;
  // With no banner held the destroy is skipped, but a fresh one is still requested below.
  if (mExpressBannerAd_) {
    engine::Log::Info("Destory Banner !");
    sdk().DestroyExpressAd(std::exchange(mExpressBannerAd_, 0));
  }
  LoadExpressBannerAd();
}

void DarvoSdk::CloseBanner(float width, float height) {
  // Set before closing because CloseBanner reloads at once: CloseBanner(300, 60) stores 300 by 60,
  // and the new request carries it.
  SetBannerSize(width, height);
  CloseBanner();
}

void DarvoSdk::CloseFeed() {
  if (!engine::Application::isMobilePlatform())
    return;
  if (mExpressFeedad_)
    sdk().DestroyExpressAd(std::exchange(mExpressFeedad_, 0));
  LoadExpressFeedAd();
}

void DarvoSdk::CloseFeed(float width, float height) {
  SetFeedSize(width, height);
  CloseFeed();
}

void DarvoSdk::CloseExpressInterstitialAd() {
  if (!engine::Application::isMobilePlatform())
    return;
  if (mExpressInterstitialAd_)
    sdk().DestroyExpressAd(std::exchange(mExpressInterstitialAd_, 0));
  LoadExpressInterstitialAd();
}

void DarvoSdk::DisposeAds() {
  // The video handles are simply zeroed, with no destroy call to the SDK; the express handles in
  // the loop are destroyed.
  rewardAd_ = fullScreenVideoAd_ = newInterstitialAd_ = 0;
  mBannerAd = mIntersititialAd = false;
  for (Sdk::AdHandle* ad : {&mExpressFeedad_, &mExpressBannerAd_, &mExpressInterstitialAd_}) {
    // The SDK is reached only for a held ad, so with nothing held, or on a second call, this runs
    // without touching it.
    if (*ad)
      sdk().DestroyExpressAd(std::exchange(*ad, 0));
  }
  splashAd_ = 0;
}

// Interaction answers with an effect.

void DarvoSdk::OnExpressClosed(int kind) {
  if (kind == kInterstitial) {
    isAdReady(AdType::Interstitial, false);
    LoadExpressInterstitialAd();
  } else if (kind == kBanner) {
    isAdReady(AdType::Banner, false);
    LoadExpressBannerAd();
  } else {
    isAdReady(AdType::Feed, false);
    LoadExpressFeedAd();
  }
}

void DarvoSdk::OnDislikeCancel(int kind) {
  OnExpressClosed(kind);
}

void DarvoSdk::OnDislikeSelected(int kind, const std::string& reason) {
  engine::Log::Info(kind == kBanner ? "banner express dislike OnSelected:" + reason : "feed ");
  // Dislike listeners are made only for the banner and the feed, so a kind other than kBanner
  // means the feed.
  Sdk::AdHandle& ad = kind == kBanner ? mExpressBannerAd_ : mExpressFeedad_;
  if (ad)
    sdk().DestroyExpressAd(std::exchange(ad, 0));
}

void DarvoSdk::OnFullScreenClosed(int slot) {
  engine::Log::Info(std::string(SlotName(slot)) + " close");
  (slot == kSlot1 ? newInterstitialAd_ : fullScreenVideoAd_) = 0;
  // With the handle zeroed and the flag false, ShowInterstitial passes over this slot until its
  // new video is cached.
  isAdReady(SlotType(slot), false);
  LoadExpressFullScreenVideoAd(slot);
}

void DarvoSdk::OnRewardClosed() {
  engine::Log::Info("rewardVideoAd close");
  // onReward_ is not touched here, so a completion that arrives after the close still finds its
  // callback.
  rewardAd_ = 0;
  isAdReady(AdType::RewardVideo, false);
  LoadExpressRewardAd();
}

void DarvoSdk::OnRewardComplete() {
  engine::Log::Info("rewardVideoAd complete");
  if (!onReward_)
    return;
  // Taken before the call: a completion runs its callback once, and a later completion (of a
  // video no PlayVideo started) finds none.
  const engine::Callback<void()> callback = std::exchange(onReward_, nullptr);
  // Taken before the callback runs too, so a callback that starts another PlayVideo keeps the new
  // callback and method it stores.
  const std::string method = std::exchange(onRewardMethod_, {});
  // The callback is skipped when it is no longer alive, but the analytics step below still runs.
  if (callback.IsAlive())
    callback();
  if (method.empty())
    engine::Log::Info("videoComplete.Method is null");
  else
    sdk().AnalyticsEvent("kanshipin", method);
}

}  // namespace Kelvo::ADS
