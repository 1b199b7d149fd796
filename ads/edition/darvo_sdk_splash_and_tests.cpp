// The edition ad layer's operations that no part of the game calls: the splash ad, the Java
// glue objects, the test account and the toast; and the framework's door to the layer.
#include <string>

#include "ads/edition/darvo_sdk.h"
#include "ads/edition/darvo_sdk_listeners.h"
#include "ads/sdk/sdk_slot.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "framework/settings/kelvo_settings.h"

namespace Kelvo::ADS {
namespace {

// The splash ad's interaction type of an app download.
constexpr int kDownloadInteraction = 4;

}  // namespace

// A true answer is kept for the rest of the layer's life here, while a false one is asked for
// again at the next call. Off a mobile platform the SDK is never asked.
bool DarvoSdk::GetActivity() {
  if (!activity_ && engine::Application::isMobilePlatform())
    activity_ = sdk().GetActivity();
  return activity_;
}

// Fetches the activity first, so the SDK has been asked for it before it is asked for the manager.
bool DarvoSdk::GetNativeAdManager() {
  GetActivity();
  if (!nativeAdManager_ && engine::Application::isMobilePlatform())
    nativeAdManager_ = sdk().GetNativeAdManager();
  return nativeAdManager_;
}

bool DarvoSdk::GetSplashAdManager() {
  if (!splashAdManager_ && engine::Application::isMobilePlatform())
    splashAdManager_ = sdk().GetSplashAdManager();
  return splashAdManager_;
}

// The manager and the activity are fetched before the load because OnSplashLoad only tests the two
// flags; without these calls a loaded ad could be kept but never shown.
void DarvoSdk::LoadSplashAd() {
  if (!engine::Application::isMobilePlatform())
    return;
  GetSplashAdManager();
  GetActivity();
  AdNative().LoadSplash(Sdk::SlotRequest{.code_id = SplashID}, EditionListeners::SplashLoad(this));
}

// A null handle returns early and leaves an earlier splashAd_ in place.
void DarvoSdk::OnSplashLoad(Sdk::AdHandle ad) {
  if (!ad)
    return;
  engine::Log::Info("splash load Onsucc:");
  splashAd_ = ad;
  // The listener is attached before the show below, so it is there for whatever the show triggers.
  sdk().SetSplashListener(ad, EditionListeners::SplashInteraction(this));
  if (sdk().SplashInteractionType(ad) == kDownloadInteraction)
    engine::Log::Info("splash is download type ");
  if (splashAdManager_ && activity_)
    sdk().ShowSplashAd(ad);
}

void DarvoSdk::DestroySplashView() {
  if (splashAdManager_ && activity_)
    sdk().DestroySplashView();
}

// Overwrites the layer's ad ids with the settings' test account; a name missing there gives an
// empty id. Only the two video ids depend on orientation: with `vertical` true, RewardVideoID
// comes from "RewardVideoID_vertical".
void DarvoSdk::SetTestArgs(bool vertical) {
  const auto& account = KelvoSettings::settings().edition_test_account;
  const auto id = [&account](const char* name) {
    const auto found = account.find(name);
    return found == account.end() ? std::string() : found->second;
  };
  AppID = id("AppId");
  SplashID = id("SplashID");
  InterstitialID = id("InterstitialID");
  BannerID = id("BannerID");
  FeedID = id("FeedID");
  RewardVideoID = id(vertical ? "RewardVideoID_vertical" : "RewardVideoID");
  FullScreenVideoID = id(vertical ? "FullScreenVideoID_vertical" : "FullScreenVideoID");
  // Must follow the line that sets FullScreenVideoID, or it would copy the id from before this
  // call.
  NewInterstitialID = FullScreenVideoID;
  engine::Log::Info(vertical ? "SetVerticalTestArgs" : "SetHorizontalTestArgs");
}

void DarvoSdk::SetHorizontalTestArgs() {
  SetTestArgs(false);
}

void DarvoSdk::SetVerticalTestArgs() {
  SetTestArgs(true);
}

void DarvoSdk::TestVideoComplete() {
  engine::Log::Info("Watch Video Success");
  showToast("Reward Success");
}

void DarvoSdk::showToast(const std::string& message) {
  if (!engine::Application::isMobilePlatform())
    return;
  // A long toast.
  Sdk::SdkSlot<Sdk::EditionAdSdk>::Get()->ShowToast(message, 1);
}

void DarvoSdkLink::CloseBanner() {
  if (DarvoSdk* sdk = DarvoSdk::Instance())
    sdk->CloseBanner();
}

void DarvoSdkLink::ShowInterstitial() {
  if (DarvoSdk* sdk = DarvoSdk::Instance())
    sdk->ShowInterstitial();
}

// With no layer, `on_watched` is dropped without being called, so a caller must not depend on it.
void DarvoSdkLink::PlayVideo(engine::Callback<void()> on_watched, std::string method) {
  if (DarvoSdk* sdk = DarvoSdk::Instance())
    sdk->PlayVideo(std::move(on_watched), std::move(method));
}

}  // namespace Kelvo::ADS
