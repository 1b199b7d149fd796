/*
 * Connects one shared SDK object, which raises string events for all ad types, to separate banner,
 * interstitial and rewarded agents. The provider subscribes in its constructor and routes each
 * event to the agent concerned, while the agents send their load and show calls straight to the
 * SDK. ProcessParams only asks the SDK to start; success or failure comes back later through the
 * init events. A loaded banner is kept and moved rather than loaded again.
 */
#include "ads/adapters/kidoz/kidoz_provider.h"

#include "ads/adapters/adapter_params.h"
#include "ads/sdk/sdk_slot.h"
#include "framework/settings/kelvo_settings.h"

namespace Kelvo::ADS::Adapters {

std::optional<KidozParams> KidozParams::Read(std::string_view json_settings) {
  if (IsDemo(json_settings)) {
    if (!DemoAllowed())
      return std::nullopt;
    // The demonstration account's token is a setting, never written in the program.
    return KidozParams{"5", KelvoSettings::settings().demo_kidoz_token};
  }
  const std::optional<nlohmann::json> record = ReadRecord(json_settings);
  if (!record)
    return std::nullopt;
  return KidozParams{TextField(*record, "AppID"), TextField(*record, "Token")};
}

// Middle positions fall to the bottom on their own side, so Middle_Right becomes BOTTOM_RIGHT; a
// position without a case goes to BOTTOM_CENTER.
KidozBannerPosition KidozProvider::ConvertAdPosition(AdPosition position) {
  switch (position) {
    case AdPosition::Top_Centered:
      return KidozBannerPosition::TOP_CENTER;
    case AdPosition::Top_Left:
      return KidozBannerPosition::TOP_LEFT;
    case AdPosition::Top_Right:
      return KidozBannerPosition::TOP_RIGHT;
    case AdPosition::Bottom_Left:
    case AdPosition::Middle_Left:
      return KidozBannerPosition::BOTTOM_LEFT;
    case AdPosition::Bottom_Right:
    case AdPosition::Middle_Right:
      return KidozBannerPosition::BOTTOM_RIGHT;
    default:
      return KidozBannerPosition::BOTTOM_CENTER;
  }
}

void KidozProvider::BannerAgent::LoadAd(bool position_changed, bool size_changed) {
  const std::optional<AdSize> size = listener->GetSize();
  // The requested size must be at least the supported one in both width and height; being short in
  // either is enough to refuse it. The smart banner is refused whatever its numbers are.
  if (!size || *size == AdSize::Smart_banner || size->h < supported_size.h ||
      size->w < supported_size.w) {
    size_ok = false;
    DisposeAd();
    OnAdReadyChanged(false, "NotSupportedSize");
    return;
  }
  size_ok = true;
  const KidozBannerPosition position = ConvertAdPosition(listener->GetPosition());
  const std::shared_ptr<KidozSdk> sdk = Sdk::SdkSlot<KidozSdk>::Get();
  // A banner that is loaded or on its way is only moved to the new position. If it is ready and no
  // load is running, no further SDK event is due, so readiness is reported here, or the caller
  // would wait for an answer. If a load is running, its own ready or error event will answer.
  if (ad_ready || ad_loading) {
    sdk->setBannerPosition(position);
    if (ad_ready && !ad_loading)
      AdReadyChanged(true, "");
    return;
  }
  BannerBaseAgent::LoadAd(position_changed, size_changed);
  sdk->loadBanner(false, position);
}

void KidozProvider::BannerAgent::ShowAd() {
  banner_visible = true;
  Sdk::SdkSlot<KidozSdk>::Get()->showBanner();
}

void KidozProvider::BannerAgent::HideAd() {
  banner_visible = false;
  Sdk::SdkSlot<KidozSdk>::Get()->hideBanner();
}

// Only takes the banner off the screen. The SDK keeps it and ad_ready is left as it is, so a later
// LoadAd can reuse it by the shortcut above.
void KidozProvider::BannerAgent::DisposeAd() {
  if (banner_visible)
    HideAd();
}

// Asks the SDK itself rather than the agent's ad_ready flag, so the answer follows what the SDK
// holds now.
bool KidozProvider::InterstitialAgent::IsAdReady() {
  return Sdk::SdkSlot<KidozSdk>::Get()->getIsInterstitialLoaded();
}

void KidozProvider::InterstitialAgent::LoadAd(bool position_changed, bool size_changed) {
  // One load at a time: a second request is dropped without a report, and the result of the
  // running load serves both.
  if (ad_loading)
    return;
  InterstitialBaseAgent::LoadAd(position_changed, size_changed);
  Sdk::SdkSlot<KidozSdk>::Get()->loadInterstitialAd(false);
}

void KidozProvider::InterstitialAgent::ShowAd() {
  Sdk::SdkSlot<KidozSdk>::Get()->showInterstitial();
}

bool KidozProvider::RewardedAgent::IsAdReady() {
  return Sdk::SdkSlot<KidozSdk>::Get()->getIsRewardedLoaded();
}

void KidozProvider::RewardedAgent::LoadAd(bool position_changed, bool size_changed) {
  if (ad_loading)
    return;
  RewardedBaseAgent::LoadAd(position_changed, size_changed);
  Sdk::SdkSlot<KidozSdk>::Get()->loadRewardedAd(false);
}

void KidozProvider::RewardedAgent::ShowAd() {
  Sdk::SdkSlot<KidozSdk>::Get()->showRewarded();
}

// All subscriptions are made before the SDK instance is created, so events raised during its
// creation are heard. The handlers capture the provider and read its agent fields when an event
// arrives, so agents made after this constructor are reached too.
KidozProvider::KidozProvider() : sdk_(Sdk::SdkSlot<KidozSdk>::Get()) {
  using Text = const std::string&;
  KidozSdk& sdk = *sdk_;
  sdk_events_.Add(sdk.initSuccess, [this](Text value) {
    LogMessage("InitSuccess " + value, false);
    OnInitialized(true, "");
  });
  sdk_events_.Add(sdk.initError, [this](Text error) {
    LogMessage("InitError: " + error, true);
    OnInitialized(false, error);
  });
  sdk_events_.Add(sdk.bannerReady, [this](Text) { AdReadyChanged(banner, true, ""); });
  sdk_events_.Add(sdk.bannerError, [this](Text error) { AdReadyChanged(banner, false, error); });
  sdk_events_.Add(sdk.bannerNoOffers, [this](Text error) { AdReadyChanged(banner, false, error); });
  // The content events are only logged; readiness changes on bannerReady, bannerError and
  // bannerNoOffers.
  sdk_events_.Add(sdk.bannerContentLoaded,
                  [this](Text value) { LogMessage("bannerContentLoaded " + value, false); });
  sdk_events_.Add(sdk.bannerContentLoadFailed,
                  [this](Text error) { LogMessage("bannerContentLoadFailed " + error, true); });
  sdk_events_.Add(sdk.interstitialOpen, [this](Text) { AdShown(interstitial); });
  sdk_events_.Add(sdk.interstitialClose, [this](Text) { AdClosed(interstitial); });
  sdk_events_.Add(sdk.interstitialReady, [this](Text) { AdReadyChanged(interstitial, true, ""); });
  sdk_events_.Add(sdk.interstitialLoadFail,
                  [this](Text error) { AdReadyChanged(interstitial, false, error); });
  sdk_events_.Add(sdk.interstitialNoOffers,
                  [this](Text error) { AdReadyChanged(interstitial, false, "NoOffers " + error); });
  sdk_events_.Add(sdk.rewardedDone, [this](Text) { AdCompleted(rewarded); });
  sdk_events_.Add(sdk.rewardedOpen, [this](Text) { AdShown(rewarded); });
  sdk_events_.Add(sdk.rewardedClose, [this](Text) { AdClosed(rewarded); });
  sdk_events_.Add(sdk.rewardedReady, [this](Text) { AdReadyChanged(rewarded, true, ""); });
  // The prefix tells the causes apart in the one error text: "timeout" arrives as "LoadFail
  // timeout" here and as "NoOffers timeout" from the event below. An interstitial load failure
  // passes its text on without a prefix.
  sdk_events_.Add(sdk.rewardedLoadFail,
                  [this](Text error) { AdReadyChanged(rewarded, false, "LoadFail " + error); });
  sdk_events_.Add(sdk.rewardedNoOffers,
                  [this](Text error) { AdReadyChanged(rewarded, false, "NoOffers " + error); });
  sdk.SetiOSAppPauseOnBackground(true);
  // Created only when missing, so an instance that is already there is used as it is.
  if (!sdk.HasInstance())
    sdk.CreateInstance();
}

std::shared_ptr<Core::IAdProvider> KidozProvider::Create() {
  // A second provider would subscribe to the same SDK object and handle every event twice, so
  // later calls get null.
  if (instance)
    return nullptr;
  instance = std::make_shared<KidozProvider>();
  return instance;
}

void KidozProvider::ProcessParams(const std::string& json_settings) {
  LogMessage("processing JSON params", false);
  const std::optional<KidozParams> params = KidozParams::Read(json_settings);
  // Rejected parameters are reported at once and the SDK is not started, so no init event follows
  // to report a second time.
  if (!params || !params->IsValid()) {
    OnInitialized(false, "init failure, not all params received");
    return;
  }
  LogMessage("initializing with " + params->GetNotEmptyParams(), false);
  // Returns without reporting; the initSuccess or initError handler set up in the constructor
  // calls OnInitialized.
  sdk_->init(params->AppID, params->Token);
}

void KidozProvider::DisposeAd(AdType) {
  AdProviderBase::HideAd(AdType::Small);
}

}  // namespace Kelvo::ADS::Adapters
