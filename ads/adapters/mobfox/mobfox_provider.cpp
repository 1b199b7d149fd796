/*
 * Turns the mediation's load, show and hide calls into requests on the shared MobFox bridge, and
 * the bridge's static events into reports to the listeners. ProcessParams has to come first: it
 * reads the inventory ids, makes the bridge and puts off the report of success to the next frame.
 * The agents made afterwards take their id from those settings and subscribe to the events in
 * their constructors. A load returns without a result, which arrives later as a ready or error
 * event.
 */
#include "ads/adapters/mobfox/mobfox_provider.h"

#include "ads/adapters/adapter_params.h"
#include "ads/adapters/density_screen.h"
#include "engine/log.h"
#include "framework/services/next_frame_call.h"

namespace Kelvo::ADS::Adapters {
namespace {

// The bridge, made when missing (a new scene may not have destroyed it, but a new game has).
MobFox& Bridge() {
  if (!MobFoxProvider::mobfoxSDK)
    MobFoxProvider::mobfoxSDK = engine::Handle<MobFox>(MobFox::Instance());
  return *MobFoxProvider::mobfoxSDK;
}

}  // namespace

std::optional<MobFoxParams> MobFoxParams::Read(std::string_view json_settings) {
  if (IsDemo(json_settings)) {
    // Outside a development run the demonstration text counts as no parameters, and ProcessParams
    // then reports a failed start.
    if (!DemoAllowed())
      return std::nullopt;
    return MobFoxParams{"aa00532f8656d1ec0226af3624dba9de", "54340827e044dbaf840c056a7734af78"};
  }
  const std::optional<nlohmann::json> record = ReadRecord(json_settings);
  if (!record)
    return std::nullopt;
  return MobFoxParams{TextField(*record, "banner_PublisherSiteID"),
                      TextField(*record, "inter_PublisherSiteID")};
}

bool MobFoxParams::IsValid() const {
  return !banner_PublisherSiteID.empty() || !inter_PublisherSiteID.empty();
}

std::string MobFoxParams::GetNotEmptyParams() const {
  return NotEmptyParams({{"banner_PublisherSiteID", &banner_PublisherSiteID},
                         {"inter_PublisherSiteID", &inter_PublisherSiteID}});
}

std::pair<int, int> MobFoxProvider::PlaceOf(AdPosition position, int w) {
  // On a 360 by 640 screen a banner 320 wide gets left = (360 - 320) * 0.5 = 20 when centred, so
  // Top_Centered gives (20, 0) and Bottom_Centered (20, 640). Bottom_Right gives (360, 640), with
  // the banner's own size not taken off. A banner wider than the screen gets a negative left when
  // centred: 320 on 300 gives -10.
  const int W = DensityScreen::GetScreenWidth();
  const int H = DensityScreen::GetScreenHeight();
  switch (position) {
    case AdPosition::Top_Centered:
      return {static_cast<int>((W - w) * 0.5), 0};
    case AdPosition::Top_Left:
    case AdPosition::Undefined:
      return {0, 0};
    case AdPosition::Top_Right:
      return {W, 0};
    case AdPosition::Bottom_Centered:
    case AdPosition::Middle_Centered:
      return {static_cast<int>((W - w) * 0.5), H};
    case AdPosition::Bottom_Left:
    case AdPosition::Middle_Left:
      return {0, H};
    case AdPosition::Bottom_Right:
    case AdPosition::Middle_Right:
      return {W, H};
  }
  // Reached only by a value outside the enumerators above, which is placed at the top left.
  return {0, 0};
}

MobFoxProvider::BannerAgent::BannerAgent(std::shared_ptr<Core::IBannerListener> listener)
    : BannerBaseAgent(std::move(listener)) {
  bridge_events_.Add(MobFox::OnBannerClicked, [this] { AdClicked(); });
  bridge_events_.Add(MobFox::OnBannerError,
                     [this](const std::string& text) { AdReadyChanged(false, text); });
  bridge_events_.Add(MobFox::OnBannerReady, [this] {
    // A further ready event for a banner already marked ready is not reported again; LoadAd clears
    // the mark so that the next load's answer gets through.
    if (!ad_ready)
      AdReadyChanged(true, "");
  });
}

void MobFoxProvider::BannerAgent::LoadAd(bool, bool) {
  const std::optional<AdSize> size = listener->GetSize();
  if (!size) {
    AdReadyChanged(false, "SizeOrPositionError");
    return;
  }
  // Must precede the request: with the mark still set, the ready handler from the constructor
  // would swallow the new banner's answer.
  ad_ready = false;
  const auto [left, top] = PlaceOf(listener->GetPosition(), size->w);
  Bridge().RequestMobFoxBanner(inventory, left, top, size->w, size->h);
  // Follows the request at once, so that the new banner stays out of sight until ShowAd.
  Bridge().HideMobFoxBanner();
}

void MobFoxProvider::BannerAgent::ShowAd() {
  Bridge().ShowMobFoxBanner();
}

void MobFoxProvider::BannerAgent::HideAd() {
  Bridge().HideMobFoxBanner();
}

void MobFoxProvider::BannerAgent::DisposeAd() {
  // The plug-in's port has no call to destroy a banner, so disposing of it amounts to hiding it.
  Bridge().HideMobFoxBanner();
}

void MobFoxProvider::BannerAgent::OnOrientationChanged() {
  // The place was worked out for the old screen measures. When 360 by 640 turns to 640 by 360, the
  // left of a centred banner 320 wide goes from 20 to 160, so the banner is hidden and reported as
  // not ready instead of being left where it was.
  Bridge().HideMobFoxBanner();
  AdReadyChanged(false, "OrientationCHanged");
}

MobFoxProvider::InterstitialAgent::InterstitialAgent(
    std::shared_ptr<Core::IInterstitialListener> listener)
    : InterstitialBaseAgent(std::move(listener)) {
  bridge_events_.Add(MobFox::OnInterstitialClicked, [this] { AdClicked(); });
  bridge_events_.Add(MobFox::OnInterstitialClosed, [this] { AdClosed(); });
  bridge_events_.Add(MobFox::OnInterstitialReady, [this] { AdReadyChanged(true, ""); });
  bridge_events_.Add(MobFox::OnInterstitialError,
                     [this](const std::string& text) { AdReadyChanged(false, text); });
  // Only logged: the listener learns of the end from the closed event.
  bridge_events_.Add(MobFox::OnInterstitialFinished,
                     [] { engine::Log::Info("OnInterstitialFinished"); });
  bridge_events_.Add(MobFox::OnInterstitialShown, [this] { AdShown(); });
}

void MobFoxProvider::InterstitialAgent::LoadAd(bool, bool) {
  Bridge().RequestMobFoxInterstitial(inventory);
}

void MobFoxProvider::InterstitialAgent::ShowAd() {
  // The bridge's own ready flag decides whether anything is shown; the agent's ad_ready is not
  // consulted here.
  Bridge().ShowMobFoxInterstitial();
}

void MobFoxProvider::InterstitialAgent::AdClosed() {
  // Cleared before the listener is told, so that a listener asking from OnClosed finds the used
  // interstitial not ready.
  ad_ready = false;
  interstitial_listener().OnClosed();
}

std::shared_ptr<Core::IAdProvider> MobFoxProvider::Create() {
  if (instance)
    return nullptr;
  // The static keeps a share of the ownership, so the provider lives on even if the caller drops
  // the returned pointer.
  instance = std::make_shared<MobFoxProvider>();
  return instance;
}

void MobFoxProvider::ProcessParams(const std::string& json_settings) {
  LogMessage("processing JSON params", false);
  const std::optional<MobFoxParams> record = MobFoxParams::Read(json_settings);
  // Failed reading leaves empty settings, so ids from an earlier call are not carried on.
  settings = record.value_or(MobFoxParams{});
  if (record)
    LogMessage("processing params " + record->GetNotEmptyParams(), false);
  if (!record || !record->IsValid()) {
    OnInitialized(false, "init failure, not all params received");
    return;
  }
  // Called for its effect alone: the object that receives the plug-in's messages has to exist
  // before an agent requests anything.
  Bridge();
  // Only a weak reference waits for the next frame, so the pending call does not keep the provider
  // alive, and nothing is reported if it has gone by then.
  NextFrameCall::Add(engine::Callback<void()>::FromLambda([weak = weak_from_this()] {
    if (const std::shared_ptr<AdProviderBase> self = weak.lock())
      self->OnInitializedDone();
  }));
}

std::shared_ptr<MobFoxProvider::BannerAgent> MobFoxProvider::MakeBanner(
    std::shared_ptr<Core::IBannerListener> listener) {
  auto agent = std::make_shared<BannerAgent>(std::move(listener));
  // The id is copied at this moment; settings read later do not reach an agent already made.
  agent->SetInventory(settings.banner_PublisherSiteID);
  return agent;
}

std::shared_ptr<MobFoxProvider::InterstitialAgent> MobFoxProvider::MakeInterstitial(
    std::shared_ptr<Core::IInterstitialListener> listener) {
  auto agent = std::make_shared<InterstitialAgent>(std::move(listener));
  // As with the banner, ProcessParams must have filled the settings before this.
  agent->SetInventory(settings.inter_PublisherSiteID);
  return agent;
}

}  // namespace Kelvo::ADS::Adapters
