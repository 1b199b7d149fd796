/*
 * Serves banners, interstitials and rewarded videos through the myTarget SDK, where each agent
 * owns one ad object at a time. ProcessParams reads the slot ids and reports the start at once,
 * and the Make methods then create agents only for the kinds that have a slot. A load drops the
 * old ad object, creates a new one, subscribes to its events and only then starts loading, and the
 * SDK's answers come back through those subscriptions. The rewarded agent is the interstitial one
 * with a rewarded listener behind it.
 */
#include "ads/adapters/mytarget/mytarget_provider.h"

#include "ads/adapters/adapter_params.h"
#include "ads/sdk/sdk_slot.h"
#include "framework/services/utils.h"

namespace Kelvo::ADS::Adapters {
namespace {

MyTargetSdk& Sdk() {
  return *Sdk::SdkSlot<MyTargetSdk>::Get();
}

// Only these three sizes match, and only exactly. An empty size equals none of them and so also
// gives no code, which LoadAd reports as not supported.
std::optional<MyTargetAdSize> SizeCode(const std::optional<AdSize>& size) {
  if (size == AdSize::Standard_banner_320x50)
    return MyTargetAdSize::Size320x50;
  if (size == AdSize::IAB_medium_rectangle_300x250)
    return MyTargetAdSize::Size300x250;
  if (size == AdSize::IAB_leaderboard_728x90)
    return MyTargetAdSize::Size728x90;
  return std::nullopt;
}

}  // namespace

std::optional<MyTargetParams> MyTargetParams::Read(std::string_view json_settings) {
  if (IsDemo(json_settings)) {
    if (!DemoAllowed())
      return std::nullopt;
    // Reading the demonstration text also switches the SDK to debug mode; ordinary settings leave
    // that mode untouched.
    Sdk().SetDebugMode(true);
    // The demonstration rewarded slot is written 05993 where it is published: the number 5993.
    return MyTargetParams{79619, 5537, 5993};
  }
  const std::optional<nlohmann::json> record = ReadRecord(json_settings);
  if (!record)
    return std::nullopt;
  return MyTargetParams{UnsignedField(*record, "banner_SlotID"),
                        UnsignedField(*record, "inter_SlotID"),
                        UnsignedField(*record, "reward_SlotID")};
}

bool MyTargetParams::IsValid() const {
  // Zero stands for a slot that is not set. One slot is enough: {5, 0, 0} is valid and yields a
  // banner agent but no interstitial or rewarded one.
  return banner_SlotID != 0 || inter_SlotID != 0 || reward_SlotID != 0;
}

std::string MyTargetParams::GetNotEmptyParams() const {
  // The text is fixed and shows no values: it lists all three names as soon as one slot is set.
  return IsValid() ? "[ BannerID InterID RewardedID  ]" : "[ ]";
}

std::pair<int, int> MyTargetProvider::PlaceOf(AdPosition position, int w, int h) {
  const int W = DensityScreen::GetScreenWidth();
  const int H = DensityScreen::GetScreenHeight();
  // On a 360 by 640 screen a 320x50 banner gets centre = (360 - 320) * 0.5 = 20. Bottom_Centered
  // is then (20, 590) and Bottom_Right (40, 590): the result is the banner's top left corner, so
  // its width and height are taken off at the right and bottom edges. A banner larger than the
  // screen gets negative values: 728 wide on 360 gives a centre of -184.
  const int centre = static_cast<int>((W - w) * 0.5);
  switch (position) {
    case AdPosition::Top_Centered:
      return {centre, 0};
    case AdPosition::Top_Left:
    case AdPosition::Undefined:
      return {0, 0};
    case AdPosition::Top_Right:
      return {W - w, 0};
    case AdPosition::Bottom_Centered:
    case AdPosition::Middle_Centered:
      return {centre, H - h};
    case AdPosition::Bottom_Left:
    case AdPosition::Middle_Left:
      return {0, H - h};
    case AdPosition::Bottom_Right:
    case AdPosition::Middle_Right:
      return {W - w, H - h};
  }
  // Reached only by a value outside the enumerators, which lands at the top left.
  return {0, 0};
}

MyTargetProvider::BannerAgent::BannerAgent(std::shared_ptr<Core::IBannerListener> listener,
                                           uint32_t slot)
    : BannerBaseAgent(std::move(listener)), slotId(slot) {}

void MyTargetProvider::BannerAgent::LoadAd(bool position_changed, bool size_changed) {
  // A ready banner of unchanged size is kept and at most moved. Its readiness is reported again,
  // so the caller gets an answer to this load too.
  if (!size_changed && IsAdReady()) {
    if (position_changed)
      UpdatePosition();
    AdReadyChanged(true, "");
    return;
  }
  if (myTargetView) {
    // The old view is heard no more: a late answer of its load must not pass for the new one.
    view_events_.RemoveAll();
    // A standard exception from the old view is logged and goes no further, so it cannot stop the
    // new load; the pointer is reset either way.
    try {
      myTargetView->Dispose();
    } catch (const std::exception& e) {
      Utils::LogException(e, "@ Ads Error @ MyTarget");
    }
    myTargetView.reset();
  }
  // Checked after the old view is gone, so a change to a size without a code leaves no banner
  // behind, not one of the old size.
  const std::optional<MyTargetAdSize> code = SizeCode(listener->GetSize());
  if (!code) {
    AdReadyChanged(false, "Not supported size");
    return;
  }
  AdAgent::LoadAd(position_changed, size_changed);
  myTargetView = Sdk().CreateView(slotId, *code, true);
  if (!myTargetView)
    return;
  // The place is set before loading starts, so the view does not first appear somewhere else.
  UpdatePosition();
  // All three subscriptions come before Load, or an answer given during that call would be lost.
  view_events_.Add(myTargetView->AdClicked, [this] { OnAdClicked(); });
  view_events_.Add(myTargetView->AdLoadCompleted, [this] { OnAdLoadCompleted(); });
  view_events_.Add(myTargetView->AdLoadFailed,
                   [this](const std::string& message) { OnAdLoadFailded(message); });
  myTargetView->Load();
}

void MyTargetProvider::BannerAgent::OnAdClicked() {
  AdClicked();
}

void MyTargetProvider::BannerAgent::OnAdLoadFailded(const std::string& message) {
  AdReadyChanged(false, message);
}

void MyTargetProvider::BannerAgent::OnAdLoadCompleted() {
  AdReadyChanged(true, "");
}

void MyTargetProvider::BannerAgent::ShowAd() {
  if (myTargetView)
    myTargetView->Start();
}

void MyTargetProvider::BannerAgent::HideAd() {
  if (myTargetView)
    myTargetView->Stop();
}

void MyTargetProvider::BannerAgent::DisposeAd() {
  // Stops the view while it still exists; HideAd itself copes with there being none.
  HideAd();
  if (!myTargetView)
    return;
  // Unsubscribed before Dispose, so that nothing the view raises while being torn down reaches the
  // agent.
  view_events_.RemoveAll();
  myTargetView->Dispose();
  myTargetView.reset();
}

void MyTargetProvider::BannerAgent::UpdatePosition() {
  if (!myTargetView)
    return;
  // Uses the view's own width and height, so this can run only once a view has been created.
  const auto [x, y] = PlaceOf(listener->GetPosition(), myTargetView->Width, myTargetView->Height);
  myTargetView->X = x;
  myTargetView->Y = y;
}

MyTargetProvider::InterstitialAgent::InterstitialAgent(
    std::shared_ptr<Core::IInterstitialListener> listener, uint32_t slot)
    : InterstitialBaseAgent(std::move(listener)), slotID(slot) {}

void MyTargetProvider::InterstitialAgent::LoadAd(bool, bool) {
  // Unlike the banner, a ready interstitial is not kept: each load starts with a new ad object,
  // and the old one's late answers are no longer heard.
  DisposeAd();
  interstitialAd = Sdk().CreateInterstitial(slotID);
  if (!interstitialAd)
    return;
  // Subscribed before Load for the same reason as the banner's view.
  ad_events_.Add(interstitialAd->AdClicked, [this] { OnAdClicked(); });
  ad_events_.Add(interstitialAd->AdDismissed, [this] { OnAdDismissed(); });
  ad_events_.Add(interstitialAd->AdLoadCompleted, [this] { OnAdLoadCompleted(); });
  ad_events_.Add(interstitialAd->AdLoadFailed,
                 [this](const std::string& message) { OnAdLoadFailed(message); });
  ad_events_.Add(interstitialAd->AdDisplayed, [this] { OnAdDisplayed(); });
  ad_events_.Add(interstitialAd->AdVideoCompleted, [this] { OnAdVideoCompleted(); });
  interstitialAd->Load();
}

void MyTargetProvider::InterstitialAgent::ShowAd() {
  if (interstitialAd)
    interstitialAd->Show();
}

void MyTargetProvider::InterstitialAgent::DisposeAd() {
  if (!interstitialAd)
    return;
  // Events go first, so that a dismissal raised by Dispose is not passed on as the user closing
  // the ad.
  ad_events_.RemoveAll();
  interstitialAd->Dispose();
  interstitialAd.reset();
}

void MyTargetProvider::InterstitialAgent::OnAdDismissed() {
  // Cleared before AdClosed: if the listener starts a new load from there and it completes at
  // once, its ready mark is not overwritten.
  isReady = false;
  AdClosed();
}

void MyTargetProvider::InterstitialAgent::OnAdLoadCompleted() {
  // Set before the report, so that the mark already holds when the listener acts on it.
  isReady = true;
  AdReadyChanged(true, "");
}

void MyTargetProvider::InterstitialAgent::OnAdLoadFailed(const std::string& message) {
  isReady = false;
  AdReadyChanged(false, message);
}

// The rewarded listener is handed on as an interstitial one, so loading, showing and closing run
// through the inherited code.
MyTargetProvider::RewardedAgent::RewardedAgent(std::shared_ptr<Core::IRewardedListener> listener,
                                               uint32_t slot)
    : InterstitialAgent(std::move(listener), slot) {}

// The downcast is not checked at run time. It holds because the constructor accepts nothing but a
// rewarded listener; a constructor taking a plain interstitial listener would break it.
void MyTargetProvider::RewardedAgent::AdCompleted() {
  // Made with a rewarded listener, so the one field holds one.
  static_cast<Core::IRewardedListener&>(interstitial_listener()).OnCompleted();
}

std::shared_ptr<Core::IAdProvider> MyTargetProvider::Create() {
  // Every call makes a new provider, with no shared instance kept here.
  return std::make_shared<MyTargetProvider>();
}

void MyTargetProvider::ProcessParams(const std::string& json_settings) {
  LogMessage("processing JSON params", false);
  const std::optional<MyTargetParams> record = MyTargetParams::Read(json_settings);
  // Without a record the settings become all zero, so slots from an earlier call are dropped and
  // the log line shows "[ ]".
  settings = record.value_or(MyTargetParams{});
  LogMessage("processing params " + settings.GetNotEmptyParams(), false);
  if (!record || !settings.IsValid()) {
    OnInitialized(false, "not all params received");
    return;
  }
  // The age restriction is passed on before success is reported, since ads may be requested from
  // then on. With no content settings at all, the user counts as not restricted.
  Sdk().SetUserAgeRestricted(ad_content_settings && ad_content_settings->tagged_for_children);
  OnInitialized(true, "");
}

std::string MyTargetProvider::GetMediationName(AdType) {
  return Sdk().Version();
}

void MyTargetProvider::UpdateConsent() {
  // Hands over the consent as it stands now; a later change reaches the SDK only through another
  // call.
  Sdk().SetUserConsent(consent);
}

std::shared_ptr<MyTargetProvider::BannerAgent> MyTargetProvider::MakeBanner(
    std::shared_ptr<Core::IBannerListener> listener) {
  // Null means that this kind of ad has no slot. Otherwise the agent gets its own copy of the
  // number, which later settings do not change.
  if (settings.banner_SlotID == 0)
    return nullptr;
  return std::make_shared<BannerAgent>(std::move(listener), settings.banner_SlotID);
}

std::shared_ptr<MyTargetProvider::InterstitialAgent> MyTargetProvider::MakeInterstitial(
    std::shared_ptr<Core::IInterstitialListener> listener) {
  if (settings.inter_SlotID == 0)
    return nullptr;
  return std::make_shared<InterstitialAgent>(std::move(listener), settings.inter_SlotID);
}

std::shared_ptr<MyTargetProvider::RewardedAgent> MyTargetProvider::MakeRewarded(
    std::shared_ptr<Core::IRewardedListener> listener) {
  if (settings.reward_SlotID == 0)
    return nullptr;
  return std::make_shared<RewardedAgent>(std::move(listener), settings.reward_SlotID);
}

}  // namespace Kelvo::ADS::Adapters
