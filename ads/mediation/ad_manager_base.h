// The per-ad-type managers of the mediation core: each walks its ordered list of providers (its
// "stack"), keeps one status listener per provider and reports every outcome to the ads facade
// and to analytics.
//
// A manager is made from the settings' order for its type (indices into the ads manager's
// provider list). Position i of `providers` holds the provider named by the order's i-th index
// and position i of `status` that provider's listener, bound to the provider's agent of this
// type once the provider has started. Listeners move every provider event to the main thread;
// the handlers below run there. The banner manager, with the full stack walk, derives from this
// base; the interstitial and rewarded managers add the facade's notices.
//
//   auto manager = std::make_shared<InterstitialManager>(order, all_providers, nullptr);
//   manager->EnableStep();               // walks the stack one second of real time later
//   manager->GetStatus();                // what the developer window lists
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/mediation/provider_status.h"
#include "ads/mediation/status_listener.h"
#include "engine/time/routine.h"
#include "framework/ads_interop/ad_types.h"
#include "framework/ads_interop/ads_manager_port.h"

namespace Kelvo::ADS::Core {

class AdManagerBase : public std::enable_shared_from_this<AdManagerBase> {
 public:
  using StatusListener = Core::StatusListener;

  // How many providers of the stack hold a loaded or loading ad at once.
  static constexpr int call_count_in_stack = 2;
  // Seconds of real time between two status polls.
  static constexpr double update_stack_interval = 2.0;

  // `settings`: the type's order (indices into `available_providers`; an index outside it gives
  // an empty entry); `source`: the manager these settings replace, or none. Every provider is
  // asked to report the end of its start to this manager; one that has already started reports
  // on the next frame.
  AdManagerBase(AdType type, double minimum_request_interval,
                const std::optional<std::vector<int>>& settings,
                const std::vector<std::shared_ptr<ProviderStatus>>& available_providers,
                const std::shared_ptr<AdManagerBase>& source);
  virtual ~AdManagerBase();
  AdManagerBase(const AdManagerBase&) = delete;
  AdManagerBase& operator=(const AdManagerBase&) = delete;

  // Seconds a listener waits at least between two requests: 15 for banners and interstitials, 30
  // for rewarded videos.
  virtual double GetMinimumRequestInterval() { return minimum_request_interval_; }
  // Walks the stack; nothing in the base.
  virtual void UpdateStack() {}
  virtual bool Show() { return false; }
  virtual bool Hide() { return false; }
  virtual AdPosition GetPosition() { return AdPosition::Undefined; }
  virtual std::optional<AdSize> GetSize() { return std::nullopt; }
  // The listeners' events, on the main thread.
  virtual void OnLoaded(StatusListener& handler);
  virtual void OnFailedToLoad(StatusListener& handler);
  virtual void OnCompleted(StatusListener& handler);
  virtual void OnShown(StatusListener& handler);
  virtual void OnClosed(StatusListener* handler);
  virtual void OnClick(StatusListener& handler);
  void OnClosed() { OnClosed(nullptr); }

  virtual bool IsReady() { return false; }

  // The first index holding `provider`; -1 when none.
  int IndexOf(const ProviderStatus& provider) const;
  // The provider at `index`, or none.
  std::shared_ptr<ProviderStatus> operator[](int index) const;
  // A provider's start ended: binds its listener (see CreateListener(int)).
  void CreateListener(ProviderStatus& provider);
  // Binds the listener at `index` to its started provider's agent of this type: Idle when the
  // provider serves the type, NotSupportedType when not, InitFailed with the provider's reason
  // when its start failed. A listener already bound, or a provider that timed out, stays.
  virtual void CreateListener(int index);

  // Ads switched on: the stack is walked after one second of real time, whatever scene runs.
  void EnableStep();
  // Ads switched off: each provider's ad is disposed of (nothing is disposed here).
  void DisableStep();
  virtual void SafeDisposeAd(int index);

  // Starts the status poll unless one runs.
  void StartHandlerIntervals();
  // Stops the poll when no listener waits for a time stamp.
  void TryStopHandlerIntervals();
  // One poll: every listener checks its time stamp; any that expired walks the stack again.
  void HandleIntervals();

  // The listeners of the providers this manager holds, as the developer window lists them; a
  // place of the order that no provider fills (its network has no adapter) has no status to
  // show or toggle.
  std::vector<std::shared_ptr<IAdStatus>> GetStatus() const;

  // The debug lines: "<type>\t<provider's name><message>" to the ads manager's log, built only
  // with ads_manager_debug on; warnings are built and dropped.
  void Log(const std::string& message, int index) const;
  void Warning(const std::string& message, int index) const;
  // "Kelvo_AdEvent" with the fields "ad", "action" and, when `i` names a provider, "adapter".
  void AnalyticsLog(const std::string& action, int i) const;

  const AdType type;
  std::vector<std::shared_ptr<ProviderStatus>> providers;
  std::vector<std::shared_ptr<StatusListener>> status;
  int active_index = -1;
  int update_stack_version = 0;
  std::string last_mediation_name;
  engine::RoutineHandle check_intervals_loop;

 protected:
  std::string NameOf(int index) const;

 private:
  const double minimum_request_interval_;
  engine::RoutineHandle enable_call_;
};

class InterstitialManager : public AdManagerBase {
 public:
  InterstitialManager(const std::optional<std::vector<int>>& settings,
                      const std::vector<std::shared_ptr<ProviderStatus>>& available_providers,
                      const std::shared_ptr<AdManagerBase>& source);
  void OnShown(StatusListener& handler) override;
  void OnClosed(StatusListener* handler) override;
};

class RewardedManager : public AdManagerBase {
 public:
  RewardedManager(const std::optional<std::vector<int>>& settings,
                  const std::vector<std::shared_ptr<ProviderStatus>>& available_providers,
                  const std::shared_ptr<AdManagerBase>& source);
  void OnShown(StatusListener& handler) override;
  void OnCompleted(StatusListener& handler) override;
  void OnClosed(StatusListener* handler) override;
};

}  // namespace Kelvo::ADS::Core
