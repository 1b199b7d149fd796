/*
 * Serves banners, interstitials and rewarded videos through the Facebook audience SDK.
 * ProcessParams stores the placements, starts the SDK and reports success after a delay, and the
 * Make methods build an agent only for a placement that is set. An agent's LoadAd drops its old
 * SDK ad, makes a new one, subscribes to its events and then loads it; the events come back as
 * AdReadyChanged, AdClicked, AdClosed or Completed. A hidden banner stays loaded off screen,
 * whereas a full-screen ad is disposed of when it closes and needs a new load.
 */
#include "ads/adapters/facebook/facebook_provider.h"

#include <limits>

#include "ads/adapters/adapter_params.h"
#include "ads/sdk/sdk_slot.h"
#include "engine/log.h"
#include "framework/services/coroutine_handler.h"

namespace Kelvo::ADS::Adapters {
namespace {

using Action = engine::Callback<void()>;

// The SDK's banner off screen: its lowest coordinate.
constexpr double kOffScreen = std::numeric_limits<float>::lowest();

}  // namespace

std::optional<FacebookParams> FacebookParams::Read(std::string_view json_settings) {
  if (IsDemo(json_settings)) {
    if (!DemoAllowed())
      return std::nullopt;
    return FacebookParams{"IMG_16_9_APP_INSTALL#YOUR_PLACEMENT_ID", "YOUR_PLACEMENT_ID",
                          "YOUR_PLACEMENT_ID"};
  }
  const std::optional<nlohmann::json> record = ReadRecord(json_settings);
  if (!record)
    return std::nullopt;
  return FacebookParams{TextField(*record, "banner_PlacementID"),
                        TextField(*record, "inter_PlacementID"),
                        TextField(*record, "reward_PlacementID")};
}

// Names the kinds that have a placement and leaves out the placements themselves: a record with a
// banner and a rewarded one gives "Banner Reward ", with the space at the end.
std::string FacebookParams::GetNotEmptyParams() const {
  std::string text;
  if (!banner_PlacementID.empty())
    text += "Banner ";
  if (!inter_PlacementID.empty())
    text += "Inter ";
  if (!reward_PlacementID.empty())
    text += "Reward ";
  return text;
}

FacebookProvider::BannerAgent::BannerAgent(std::shared_ptr<Core::IBannerListener> listener,
                                           std::string placement)
    : BannerBaseAgent(std::move(listener)), placementID(std::move(placement)) {}

// Only the height decides: 320 by 50, 728 by 90 and 300 by 250 pass, 468 by 60 does not, and
// neither does a missing size.
bool FacebookProvider::BannerAgent::IsSupportedSize(const std::optional<AdSize>& size) {
  return size && (size->h == 50 || size->h == 90 || size->h == 250);
}

std::optional<AdSize> FacebookProvider::BannerAgent::ConvertSize(const std::optional<AdSize>&) {
  return std::nullopt;
}

void FacebookProvider::BannerAgent::LoadAd(bool position_changed, bool size_changed) {
  const std::optional<AdSize> size = listener->GetSize();
  if (!IsSupportedSize(size)) {
    // Keeps IsAdReady false until a later load brings a supported size.
    size_ok = false;
    DisposeAd();
    OnAdReadyChanged(false, "NotSupportedSize");
    return;
  }
  size_ok = true;
  // A mere move needs no new ad: the loaded view goes off screen and is told ready again, and the
  // next ShowAd reads the new position from the listener.
  if (position_changed && !size_changed && IsAdReady()) {
    HideAd();
    AdReadyChanged(true, "");
    return;
  }
  // From here the old view and its handlers are gone, so late events of the old view cannot be
  // taken for answers of the new one.
  DisposeAd();
  ad_view = Sdk::SdkSlot<FacebookAudienceSdk>::Get()->CreateAdView(placementID, size);
  if (!ad_view)
    return;
  ad_view->Register(ad_handler.get());
  // The handlers are added before LoadAd is called, so an answer that comes during the call is
  // heard. A load can succeed and still leave a view that is not valid, which counts as a failure.
  view_events_.Add(ad_view->AdViewDidLoad, [this] {
    if (ad_view && ad_view->IsValid())
      AdReadyChanged(true, "");
    else
      AdReadyChanged(false, "NotValidAd");
  });
  view_events_.Add(ad_view->AdViewDidFailWithError,
                   [this](const std::string& error) { AdReadyChanged(false, error); });
  view_events_.Add(ad_view->AdViewDidClick, [this] { AdClicked(); });
  ad_view->LoadAd();
}

bool FacebookProvider::BannerAgent::IsAdReady() {
  return size_ok && ad_view && ad_view->IsValid() && ad_ready;
}

void FacebookProvider::BannerAgent::ShowAd() {
  if (!ad_view)
    return;
  // Size and position are asked of the listener at each showing and the screen's measures of the
  // SDK, so calling ShowAd again is enough to place the banner anew. Without a size the 320x50
  // banner is assumed.
  const std::optional<AdSize> size = listener->GetSize();
  const AdSize shown = size.value_or(AdSize::Standard_banner_320x50);
  const std::shared_ptr<FacebookAudienceSdk> sdk = Sdk::SdkSlot<FacebookAudienceSdk>::Get();
  const auto [x, y] = Place(listener->GetPosition(), shown, sdk->Width(), sdk->Height());
  ad_view->Show(x, y, shown.w, shown.h);
  ad_visible = true;
}

void FacebookProvider::BannerAgent::HideAd() {
  // Cleared so that an UpdateAd still waiting after an orientation change does not bring the
  // banner back. The view itself is kept and can be shown again without a load.
  ad_visible = false;
  MoveAdOutOfScreen();
}

void FacebookProvider::BannerAgent::MoveAdOutOfScreen() {
  if (ad_view)
    ad_view->Show(kOffScreen, kOffScreen);
}

void FacebookProvider::BannerAgent::DisposeAd() {
  ad_visible = false;
  if (!ad_view)
    return;
  // The handlers go first, so nothing the view sends while it is disposed of reaches this agent.
  view_events_.RemoveAll();
  ad_view->Dispose();
  ad_view.reset();
}

void FacebookProvider::BannerAgent::OnOrientationChanged() {
  engine::Log::Info(std::string("Facebook :: Banner OnOrientationChanged, ad visible = ") +
                    (ad_visible ? "True" : "False"));
  if (!ad_visible)
    return;
  // HideAd would clear ad_visible as well; the flag must stay true here, as UpdateAd reads it to
  // know that the banner has to return.
  MoveAdOutOfScreen();
  // The banner is placed again only after a delay, with the screen measures the SDK gives then.
  // The agent may be gone by that time, so the call holds it weakly and does nothing if the lock
  // fails.
  DelayedCallHandler::DelayedCall(Action::FromLambda([weak = weak_from_this()] {
                                    if (const auto self = weak.lock())
                                      self->UpdateAd();
                                  }),
                                  1.0, true);
}

void FacebookProvider::BannerAgent::UpdateAd() {
  // Asked again because HideAd or DisposeAd may have been called during the delay.
  if (ad_visible)
    ShowAd();
}

FacebookProvider::FullScreenAgent::FullScreenAgent(
    std::shared_ptr<Core::IInterstitialListener> listener, std::string placement)
    : InterstitialBaseAgent(std::move(listener)), placementID(std::move(placement)) {}

std::shared_ptr<FacebookFullScreenAd> FacebookProvider::FullScreenAgent::MakeAd() {
  return Sdk::SdkSlot<FacebookAudienceSdk>::Get()->CreateInterstitial(placementID);
}

void FacebookProvider::FullScreenAgent::LoadAd(bool, bool) {
  // Any ad still held is dropped, even a loaded one, so each call starts from a new SDK object.
  DisposeAd();
  ad = MakeAd();
  if (!ad)
    return;
  ad->Register(ad_handler.get());
  ad_events_.Add(ad->DidLoad, [this] {
    if (ad && ad->IsValid())
      AdReadyChanged(true, "");
    else
      AdReadyChanged(false, InvalidText());
  });
  ad_events_.Add(ad->DidFailWithError,
                 [this](const std::string& error) { AdReadyChanged(false, error); });
  ad_events_.Add(ad->DidClick, [this] { AdClicked(); });
  ad_events_.Add(ad->DidClose, [this] { AdClosed(); });
  ad_events_.Add(ad->Complete, [this] { Completed(); });
  ad_events_.Add(ad->ActivityDestroyed, [this] { ActivityDestroyed(); });
  ad->LoadAd();
}

bool FacebookProvider::FullScreenAgent::IsAdReady() {
  return ad && ad->IsValid() && ad_ready;
}

void FacebookProvider::FullScreenAgent::ShowAd() {
  if (!ad)
    return;
  ad->Show();
  // Told straight after the show call, without waiting for an event of the SDK.
  AdShown();
}

void FacebookProvider::FullScreenAgent::AdClosed() {
  // The ad is dropped before the listener hears of the close. A listener that loads the next ad
  // from its close handler would otherwise have that new ad disposed of here.
  DisposeAd();
  InterstitialBaseAgent::AdClosed();
}

void FacebookProvider::FullScreenAgent::DisposeAd() {
  // With no ad held this does nothing, so AdClosed and LoadAd can call it at any time.
  if (!ad)
    return;
  ad_events_.RemoveAll();
  ad->Dispose();
  ad.reset();
}

void FacebookProvider::FullScreenAgent::ActivityDestroyed() {
  engine::Log::Error(std::string("Facebook :: ") + DestroyedText());
  // The ad's screen is gone: the game hears the close it would otherwise wait for.
  AdClosed();
}

FacebookProvider::RewardedAgent::RewardedAgent(std::shared_ptr<Core::IRewardedListener> listener,
                                               std::string placement)
    : FullScreenAgent(std::move(listener), std::move(placement)) {}

std::shared_ptr<FacebookFullScreenAd> FacebookProvider::RewardedAgent::MakeAd() {
  return Sdk::SdkSlot<FacebookAudienceSdk>::Get()->CreateRewardedVideo(placementID);
}

void FacebookProvider::RewardedAgent::AdCompleted() {
  // Made with a rewarded listener, so the one field holds one.
  static_cast<Core::IRewardedListener&>(interstitial_listener()).OnCompleted();
}

// Coordinates are measured from the top left corner. On a screen of 360 by 640, a 320 by 50 banner
// at Bottom_Centered gets x = (360 - 320) * 0.5 = 20 and y = 640 - 50 = 590. The middle positions
// are treated as the bottom ones, and a position not listed goes to the top centre. A banner wider
// than the screen gets a negative x when centred.
std::pair<double, double> FacebookProvider::Place(AdPosition position, AdSize size, double width,
                                                  double height) {
  const double centre = (width - size.w) * 0.5;
  const double right = width - size.w;
  const double bottom = height - size.h;
  switch (position) {
    case AdPosition::Top_Left:
      return {0, 0};
    case AdPosition::Top_Right:
      return {right, 0};
    case AdPosition::Bottom_Centered:
    case AdPosition::Middle_Centered:
      return {centre, bottom};
    case AdPosition::Bottom_Left:
    case AdPosition::Middle_Left:
      return {0, bottom};
    case AdPosition::Bottom_Right:
    case AdPosition::Middle_Right:
      return {right, bottom};
    default:
      return {centre, 0};
  }
}

std::shared_ptr<Core::IAdProvider> FacebookProvider::Create() {
  // Each call makes a new provider. It must be owned by a shared_ptr, as the delayed call in
  // ProcessParams reaches it through weak_from_this.
  return std::make_shared<FacebookProvider>();
}

void FacebookProvider::ProcessParams(const std::string& json_settings) {
  // Kept for the Make methods, which take their placements from it.
  settings = FacebookParams::Read(json_settings);
  LogMessage("processing params for " + (settings ? settings->GetNotEmptyParams() : ""), false);
  if (!settings || !settings->IsValid()) {
    OnInitialized(false, "not all params received");
    return;
  }
  // The object that ads are registered with is made once and kept across scene loads. While it
  // exists, a further call skips the SDK's start and goes straight to the delayed report.
  if (!ad_handler) {
    engine::GameObject* handler = engine::GameObject::Create(handler_name);
    engine::DontDestroyOnLoad(handler);
    ad_handler = engine::Handle<engine::GameObject>(handler);
    const std::shared_ptr<FacebookAudienceSdk> sdk = Sdk::SdkSlot<FacebookAudienceSdk>::Get();
    sdk->Initialize();
    // Without content settings the SDK is told false.
    sdk->SetIsChildDirected(ad_content_settings && ad_content_settings->tagged_for_children);
  }
  const std::weak_ptr<AdProviderBase> weak = weak_from_this();
  // Success is reported on the delay alone, since no event of the SDK is awaited here. A provider
  // destroyed in the meantime reports nothing.
  DelayedCallHandler::DelayedCall(Action::FromLambda([weak] {
                                    if (const auto self = weak.lock())
                                      self->OnInitializedDone();
                                  }),
                                  2.0, true);
}

std::string FacebookProvider::GetMediationName(AdType) {
  return Sdk::SdkSlot<FacebookAudienceSdk>::Get()->SdkVersionBuild();
}

std::shared_ptr<FacebookProvider::BannerAgent> FacebookProvider::MakeBanner(
    std::shared_ptr<Core::IBannerListener> listener) {
  // Each kind is checked by itself, so a record with only a banner placement gives a banner agent
  // and nullptr for the other two.
  if (!settings || settings->banner_PlacementID.empty())
    return nullptr;
  return std::make_shared<BannerAgent>(std::move(listener), settings->banner_PlacementID);
}

std::shared_ptr<FacebookProvider::FullScreenAgent> FacebookProvider::MakeInterstitial(
    std::shared_ptr<Core::IInterstitialListener> listener) {
  if (!settings || settings->inter_PlacementID.empty())
    return nullptr;
  return std::make_shared<FullScreenAgent>(std::move(listener), settings->inter_PlacementID);
}

std::shared_ptr<FacebookProvider::RewardedAgent> FacebookProvider::MakeRewarded(
    std::shared_ptr<Core::IRewardedListener> listener) {
  if (!settings || settings->reward_PlacementID.empty())
    return nullptr;
  return std::make_shared<RewardedAgent>(std::move(listener), settings->reward_PlacementID);
}

}  // namespace Kelvo::ADS::Adapters
