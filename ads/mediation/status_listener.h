// One provider's listener in an ad-type manager: the state the developer window shows and
// toggles, the time stamps of requests and retries, and the door through which the provider's
// agent reports.
//
// Agents may call from a network's own thread: every event is handed to the main thread through
// the next-frame queue (a close twice, so it reaches the manager two frames later); only a failed
// load marks the listener at once, under the listener's lock, which guards every field.
//
//   listener->SetLoadingState();          // a request went out
//   if (listener->CheckState(now)) ...    // its time stamp expired: walk the stack again
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "ads/mediation/ad_listeners.h"
#include "framework/ads_interop/ad_types.h"
#include "framework/ads_interop/ads_manager_port.h"

namespace Kelvo::ADS::Core {

class AdManagerBase;

class StatusListener : public IRewardedListener,
                       public IAdStatus,
                       public std::enable_shared_from_this<StatusListener> {
 public:
  // A time stamp that never expires.
  static constexpr float never = 3.4028235e38f;

  StatusListener() = default;
  // Binds the listener to its manager and place; its request interval starts at the manager's
  // minimum.
  void SetManager(AdManagerBase* manager, int index);
  // The manager is going away: later events reach nothing.
  void DetachManager();

  // The agent's events.
  void OnLoaded() override;
  void OnFailedToLoad(const std::string& error) override;
  void OnClick() override;
  AdPosition GetPosition() override;
  std::optional<AdSize> GetSize() override;
  void OnShown() override;
  void OnClosed() override;
  void OnCompleted() override;

  // What the developer window reads.
  AdStatus status() const override;
  std::string GetIdentifier() const override;
  std::string GetMediationName() const override { return ""; }
  std::string GetError() const override;
  bool IsReady() const override { return false; }
  void ToggleIgnoreMode() override;
  std::string GetStatusName() const;

  // The state changes of the stack walk ("now" is the game time).
  void SetLoadingState();
  void CancelLoadingState();
  // Error until now + `delay` seconds (the request interval when `delay` is 0).
  void SetErrorState(float delay);
  // Acts when the time stamp is set and has passed: a request still loading times out (false);
  // any other state goes back to Idle (true: the manager walks its stack again).
  bool CheckState(float now);
  // A plain change of state or error, as the stack walk makes them.
  void SetType(AdStatus state);
  void SetError(const std::string& text);

  int index() const;
  float status_time_stamp() const;
  float last_request_time_stamp() const;
  float request_interval() const;

 private:
  // Runs `work` on the main thread at the next frame (after `frames` more when more than 1),
  // with the listener still there.
  void Later(void (*work)(StatusListener&), int frames = 1);
  // The state to the facade: the manager's type, the identifier and whether an ad is ready.
  void Publish(bool available);
  void Loaded();
  void FailedToLoad();
  AdManagerBase* manager_locked() const;

  mutable std::recursive_mutex lock_;
  int index_ = 0;
  AdStatus type_ = AdStatus::Pending;
  std::string error_;
  float status_time_stamp_ = 0;
  float last_request_time_stamp_ = 0;
  float request_interval_ = 0;
  AdManagerBase* manager_ = nullptr;
};

}  // namespace Kelvo::ADS::Core
