/*
 * Holds a routine back until the network state allows loading. The routine polls reachability once
 * per resume, in two kinds of wait: for Wi-Fi while isUseWiFiOnly holds, and for any network while
 * the caller's condition holds. The prompt's buttons never touch the routine directly; they change
 * isUseWiFiOnly, which the waiting loop reads on its next resume. After either wait the checks
 * start again from the top, because the connection may have changed kind meanwhile.
 */
#include "framework/services/network_reachability_handler.h"

#include "engine/callback.h"
#include "engine/device.h"
#include "engine/objects/object.h"
#include "engine/platform.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/localization/languages.h"
#include "framework/scene_management/scene_loader_base.h"
#include "framework/ui/warning_panel.h"

namespace Kelvo {
namespace {

using engine::NetworkReachability;

NetworkReachability Reachability() {
  return engine::Application::internetReachability();
}

bool InRussian() {
  return Languages::GetLanguage() == Languages::Russian;
}

// Shows the Wi-Fi prompt; its accept takes the check box's state.
engine::Handle<WarningPanel> ShowWiFiPrompt() {
  WarningPanel* prompt = WarningPanel::Show(true, true);
  // Bound to the panel: never called once it is gone.
  const auto take_choice = WarningPanel::Action::Bind(
      prompt, [prompt] { prompt->TryGetToggleValue(NetworkReachabilityHandler::isUseWiFiOnly); });
  prompt
      ->SetMessage(InRussian() ? "Рекомендуется использовать только сеть WiFi"
                               : "Recommended to use WiFi only")
      ->SetToggle(InRussian() ? "Использовать WiFi сеть" : "Using WiFi only", nullptr, true)
      ->OnAccept(take_choice, true)
      ->OnCancel(WarningPanel::Action(&NetworkReachabilityHandler::WarningMessageCancel), true);
  return prompt;
}

void HidePanel(const engine::Handle<WarningPanel>& shown) {
  if (WarningPanel* panel = shown.get())
    panel->HideMessage();
}

}  // namespace

engine::Routine NetworkReachabilityHandler::WaitAllowLoading() {
  return WaitAllowLoading(&AlwaysWaitConnetion);
}

// The condition is taken by value so that it lives in the routine across its suspensions; whatever
// it captures must outlive the wait too.
engine::Routine NetworkReachabilityHandler::WaitAllowLoading(
    std::function<bool()> IsStillWaitReachable) {
  engine::Handle<WarningPanel> panel;
  bool needSendResult = false;
  if (!analyticsAlreadySend &&
      Reachability() != NetworkReachability::ReachableViaLocalAreaNetwork) {
    AnalyticsManager::Log(AnalyticsEvents::DownloadFromServer, "Network Status",
                          Reachability() == NetworkReachability::ReachableViaCarrierDataNetwork
                              ? "Mobile"
                              : "not connected");
    // Local to this routine, so only a wait that reported its start reports its end; one that
    // begins on Wi-Fi logs nothing.
    needSendResult = true;
  }
  while (true) {
    if (Reachability() == NetworkReachability::ReachableViaCarrierDataNetwork && isUseWiFiOnly) {
      panel = ShowWiFiPrompt();
      // Losing mobile data does not end this wait, only Wi-Fi or a cleared flag does. Cancelling
      // on mobile data clears the flag, the loop ends, and the next round passes both checks and
      // finishes.
      while (isUseWiFiOnly && Reachability() != NetworkReachability::ReachableViaLocalAreaNetwork) {
        co_yield nullptr;
      }
      HidePanel(panel);
      continue;
    }
    if (Reachability() == NetworkReachability::NotReachable && IsStillWaitReachable()) {
      // Drops the handle of a Wi-Fi prompt from an earlier round, so HidePanel below acts only on
      // a panel shown here.
      panel.reset();
      if (SceneManagement::SceneLoaderBase::IsLoadingLevel())
        panel = WarningPanel::Show(LangTextWaitNetworcConnection(), true, true);
      while (IsStillWaitReachable() && Reachability() == NetworkReachability::NotReachable)
        co_yield nullptr;
      HidePanel(panel);
      continue;
    }
    // Also reached without a network once the condition turns false, so the caller cannot take the
    // routine's end as proof of a connection.
    if (needSendResult)
      SandAnalyticsStatus();
    co_return;
  }
}

std::string NetworkReachabilityHandler::LangTextWaitNetworcConnection() {
  return InRussian() ? "Ожидание сетевого подключения" : "Waiting for network connection";
}

void NetworkReachabilityHandler::SandAnalyticsStatus() {
  if (analyticsAlreadySend)
    return;
  analyticsAlreadySend = true;
  const char* state = "not connected";
  switch (Reachability()) {
    case NetworkReachability::NotReachable:
      break;
    case NetworkReachability::ReachableViaCarrierDataNetwork:
      state = "Mobile";
      break;
    case NetworkReachability::ReachableViaLocalAreaNetwork:
      state = "WIFI";
      break;
  }
  AnalyticsManager::Log(AnalyticsEvents::DownloadFromServer, "Network Continue", state);
}

void NetworkReachabilityHandler::WarningMessageCancel() {
  isUseWiFiOnly = false;
}

}  // namespace Kelvo
