// The developer window's information rows and its provider status rows.
#include <memory>
#include <string>

#include "ads/interop/ad_events_listener.h"
#include "ads/interop/manager_google.h"
#include "ads/mediation/ads_settings.h"
#include "engagement/developer_window/hidden_window.h"
#include "engagement/developer_window/window_ads.h"
#include "engine/objects/game_object.h"
#include "framework/ads_interop/ads_interop.h"
#include "framework/ui/pointer_click_handler.h"

namespace Kelvo {

using Window = HiddenInformation::HiddenWindow;
using ADS::AdsInterop;
using ADS::AdType;

namespace {

// The types in the order the window lists them.
constexpr AdType kTypes[] = {AdType::Small, AdType::Interstitial, AdType::Rewarded, AdType::Native,
                             AdType::None};
// The first characters of a provider's settings a row shows.
constexpr size_t kShownSettings = 8;

// The settings text of the mediation entry with this identifier; empty when none has it.
std::string SettingsOf(const std::string& identifier) {
  // Null entries are skipped and the first entry with the identifier wins.
  for (const auto& info : ADS::Core::AdsSettings::settings().providers) {
    if (info && info->identifier() == identifier)
      return info->settings;
  }
  return {};
}

}  // namespace

// Names under 13 characters come back whole, dots included: "Ads.Network" has 11 and stays, while
// "Ads.Mediation.Network" has 21 and becomes "Network". A longer name without a dot is also left
// as it is.
std::string Window::GetClassNameOnly(const std::string& name) {
  if (name.size() < 13)
    return name;
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(dot + 1);
}

std::string Window::MaskSettings(const std::string& settings) {
  // Up to 8 characters come back without an ellipsis; "abcdefghi", with 9, becomes "abcdefgh...".
  if (settings.size() <= kShownSettings)
    return settings;
  return settings.substr(0, kShownSettings) + "...";
}

std::string Window::GetStatusInfo(const ADS::IAdStatus* status) {
  if (!status)
    return "Pending";
  std::string info;
  // Pending is tested first, so it shows grey whatever IsReady says; then ready is green and the
  // rest red. The state's name is added unless it is Idle: an idle, ready "Net" with the mediation
  // "Test" reads "Net(Test)", its first part green.
  if (status->status() == ADS::AdStatus::Pending)
    info = "<color=#646464ff>";
  else if (status->IsReady())
    info = "<color=#008000ff>";
  else
    info = "<color=#ff0000ff>";
  // Appended piece by piece: GCC 12's Release build misreads a literal plus a text as an
  // overlapping copy.
  info.append(status->GetIdentifier()).append("</color>");
  if (status->status() != ADS::AdStatus::Idle)
    info.append(":").append(ADS::ToString(status->status()));
  info.append("(").append(GetClassNameOnly(status->GetMediationName())).append(")");
  if (!status->GetError().empty())
    info.append("[").append(status->GetError()).append("]");
  return info;
}

std::string Window::GetLastAdInfo(AdType type) {
  std::string label;
  std::string mediation;
  if (const std::shared_ptr<ADS::IAdsManager>& manager = AdsInterop::manager)
    manager->GetLastInfo(type, label, mediation);
  // The label stays empty without a manager, so that case ends here too.
  if (label.empty())
    return "Last " + ADS::ToString(type) + " information not found";
  std::string info = "Last ";
  info.append(ADS::ToString(type)).append(": ").append(label);
  return info.append("(").append(GetClassNameOnly(mediation)).append(")");
}

void Window::SetRewardedResult(const std::string& result) {
  // The ad's callbacks can come after the text has gone. With neither label nor mediation known,
  // the result "Unknown" reads "Last Rewarded: Unknown()".
  if (!lastRewardedInfo)
    return;
  std::string label;
  std::string mediation;
  if (const std::shared_ptr<ADS::IAdsManager>& manager = AdsInterop::manager)
    manager->GetLastInfo(AdType::Rewarded, label, mediation);
  std::string text = "Last Rewarded: ";
  text.append(result);
  if (!label.empty())
    text.append(" ").append(label);
  text.append("(").append(GetClassNameOnly(mediation)).append(")");
  lastRewardedInfo->text = text;
}

void Window::OnAdsEnabled(bool enabled) {
  if (adsEnabledInfo)
    adsEnabledInfo->text = std::string("ADS: ") + (enabled ? "True" : "False");
}

// The event's details are not used: any event refreshes all rows without waiting for the timer.
void Window::OnAdEvent(const std::string&, AdType, bool) {
  UpdateAdStatus();
}

// A header takes 30 and each provider row 60 plus a gap of 4, so a type with two providers moves
// position from 719 to 719 + 30 + 128 = 877. A type without providers gets no header, and without
// a manager the position comes back unchanged.
float Window::CreateAdStatus(engine::Transform* parent, float position) {
  const std::shared_ptr<ADS::IAdsManager> manager = AdsInterop::manager;
  if (!manager)
    return position;
  for (AdType type : kTypes) {
    const std::vector<std::shared_ptr<ADS::IAdStatus>> statuses = manager->GetStatus(type);
    if (statuses.empty())
      continue;
    engine::Text* header = AddText(parent, {0, 1, 1, 1}, {0, -position, 0, 30}, 0.5f, 1);
    header->text = "--- " + ADS::ToString(type) + " ---";
    position += 30;
    for (const std::shared_ptr<ADS::IAdStatus>& status : statuses) {
      engine::RectTransform* rect = nullptr;
      engine::GameObject* row =
          AddObject("NetworkOne", parent, rect, {0, 1, 1, 1}, {0, -position, 0, 60}, 0.5f, 1);
      row->AddComponent<engine::Image>()->color = {0.8f, 1, 1, 1};
      // Held weakly, so a row does not keep alive a status its manager has dropped; a tap on such
      // a row does nothing.
      const std::weak_ptr<ADS::IAdStatus> toggled = status;
      row->AddComponent<PointerClickHandler>()->OnClick(
          PointerClickHandler::ClickAction::Bind(row, [toggled](engine::PointerEventData&) {
            if (const std::shared_ptr<ADS::IAdStatus> held = toggled.lock())
              held->ToggleIgnoreMode();
          }));
      engine::Text* info = AddText(rect, {0, 0.5f, 1, 1}, {0, 0, 0, 0});
      info->gameObject().set_name("StatusText");
      info->text = GetStatusInfo(status.get());
      // The order of this list is the only link between a text and its provider; UpdateAdStatus
      // walks the types and statuses in the same order.
      adsToggles.emplace_back(info);
      engine::Text* settings = AddText(rect, {0, 0, 1, 0.5f}, {0, 0, 0, 0});
      settings->gameObject().set_name("SettingsText");
      settings->fontSize = 20;
      settings->text = MaskSettings(SettingsOf(status ? status->GetIdentifier() : "empty"));
      position += 64;
    }
  }
  return position;
}

void Window::UpdateAdStatus() {
  const std::shared_ptr<ADS::IAdsManager> manager = AdsInterop::manager;
  if (!manager)
    return;
  // One index runs through all types: with two interstitial providers and one rewarded, texts 0
  // and 1 are the interstitial ones and 2 the rewarded. This holds as long as GetStatus gives the
  // same providers in the same order as when the rows were made.
  size_t next = 0;
  for (AdType type : kTypes) {
    for (const std::shared_ptr<ADS::IAdStatus>& status : manager->GetStatus(type)) {
      // Only the rows made when the window was built.
      if (next >= adsToggles.size())
        return;
      if (const engine::Handle<engine::Text>& text = adsToggles[next++])
        text->text = GetStatusInfo(status.get());
    }
  }
}

void Window::SubscribeEvents() {
  ADS::AdEventsListener::OnAdEvent +=
      engine::Callback<ADS::AdEventsListener::AdEventSignature>(this, &HiddenWindow::OnAdEvent);
  ADS::ManagerGoogle::OnAdsEnabled +=
      engine::Callback<void(bool)>(this, &HiddenWindow::OnAdsEnabled);
}

// Mirrors SubscribeEvents: an event added there needs its removal here, or it would still hold a
// window that has ended.
void Window::UnsubscribeEvents() {
  ADS::AdEventsListener::OnAdEvent -=
      engine::Callback<ADS::AdEventsListener::AdEventSignature>(this, &HiddenWindow::OnAdEvent);
  ADS::ManagerGoogle::OnAdsEnabled -=
      engine::Callback<void(bool)>(this, &HiddenWindow::OnAdsEnabled);
}

}  // namespace Kelvo
