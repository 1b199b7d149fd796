// The wait for a network connection before work that needs one, such as a level's download.
//
// Over mobile data the routine asks, once per run unless the player accepts with the box
// ticked, to keep to Wi-Fi, and then waits for Wi-Fi while that holds; without any network it
// waits while its condition holds, showing "waiting for network" when a level is loading. The
// network state is reported to analytics at most once per run: where the wait began and where
// it ended. Nothing in this game starts the routine.
//
//   co_yield NetworkReachabilityHandler::WaitAllowLoading([this] { return !cancelled_; });
#pragma once

#include <functional>
#include <string>

#include "engine/objects/game_static.h"
#include "engine/time/routine.h"

namespace Kelvo {

class NetworkReachabilityHandler {
 public:
  // Keep to Wi-Fi: cleared when the player cancels the prompt, set from its check box on accept.
  static inline engine::GameStatic<bool> isUseWiFiOnly = true;
  // The final network state was reported in this run.
  static inline engine::GameStatic<bool> analyticsAlreadySend = false;

  // Waits for a connection without a time limit.
  static engine::Routine WaitAllowLoading();
  // Waits for a connection only while `IsStillWaitReachable` holds; a Wi-Fi prompt is answered
  // whatever it says.
  static engine::Routine WaitAllowLoading(std::function<bool()> IsStillWaitReachable);
  // The condition of the wait without a time limit.
  static bool AlwaysWaitConnetion() { return true; }
  // "Waiting for network connection", in Russian when the game speaks Russian.
  static std::string LangTextWaitNetworcConnection();
  // Reports the network state as the wait ends, once per run.
  static void SandAnalyticsStatus();
  // The Wi-Fi prompt's cancel: go on over mobile data for the rest of the run.
  static void WarningMessageCancel();
};

}  // namespace Kelvo
