// One network provider as the mediation core sees it: the provider, its mediation entry, whether
// it has started, and the ad-type managers waiting for its start.
//
// The provider starts once (Init); it reports through OnInitialized, at once or later and from
// any thread, and is cancelled after 5 seconds of real time without a report. The managers that
// subscribed hear the end of the start on the main thread, in the order they subscribed; after a
// time-out they hear a late report as well.
//
//   auto status = std::make_shared<ProviderStatus>(provider, entry);
//   status->SubscribeOnInit(manager.get());
//   status->Init();
#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ads/mediation/ad_listeners.h"
#include "ads/mediation/ad_provider.h"
#include "ads/mediation/mediation_info.h"
#include "engine/time/routine.h"
#include "framework/ads_interop/ads_manager_port.h"

namespace Kelvo::ADS::Core {

class AdManagerBase;

class ProviderStatus : public IAdProviderListener,
                       public std::enable_shared_from_this<ProviderStatus> {
 public:
  // Seconds of real time a provider has to report its start.
  static constexpr double init_time_cancel = 5.0;
  // The banner position of no request yet: it matches no position.
  static constexpr int no_banner_position = 255;

  ProviderStatus(std::shared_ptr<IAdProvider> provider, std::shared_ptr<MediationInfo> info);
  ~ProviderStatus() override;

  // Adds a manager to be told when the start ends (a manager already listed is not added again).
  void SubscribeOnInit(AdManagerBase* manager);
  // A manager that goes away takes itself off the list.
  void UnsubscribeOnInit(const AdManagerBase* manager);
  // Starts the provider; only from Pending.
  void Init();
  // Asks the provider for an ad of `type`; for banners, whether the position or size changed
  // since this provider's last banner request. Answers whether the provider took it; a provider's
  // exception passes on (after the banner state is noted).
  bool Request(AdType type, AdPosition pos);
  // Shows the provider's ad of `type`, stores "<identifier> <mediation name>" as the type's last
  // shown ad and answers the mediation name ("Uncnow" when the entry cannot be read).
  std::string ShowAd(AdType type);
  // "[<identifier>] " with a provider, "" without.
  std::string GetName() const;

  // The provider's reports; any thread.
  void OnInitialized(bool success, std::shared_ptr<IAdAgentFactory> factory,
                     const std::string& message) override;
  void Log(const std::string& message) override;
  void LogError(const std::string& message) override;

  // The start's time-out: while still starting, Timeout and the managers are told at once; they
  // are told again when a late report comes.
  void InitCancelByTime();
  // Tells the subscribed managers, in order, then forgets them.
  void CallManagersOnInit();

  std::shared_ptr<IAdAgentFactory> factory;
  const std::shared_ptr<IAdProvider> provider;
  const std::shared_ptr<MediationInfo> info;
  AdStatus state = AdStatus::Pending;
  std::string error_message;
  // The banner size changed since this provider's last banner request.
  bool banner_size_changed = true;
  // The AdPosition of this provider's last banner request, as a number.
  int banner_loaded_position = no_banner_position;
  std::vector<AdManagerBase*> call_on_init;

 private:
  void Initialized(bool success, std::shared_ptr<IAdAgentFactory> reported,
                   const std::string& message);
  // Runs `work` now on the main thread, or queues it there from another thread.
  void OnMainThread(std::function<void()> work);

  const std::thread::id main_thread_ = std::this_thread::get_id();
  engine::RoutineHandle init_cancel_;
};

}  // namespace Kelvo::ADS::Core
