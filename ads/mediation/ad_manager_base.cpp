/*
 * Keeps one ad type's ordered providers and a status listener for each, paired by position, and
 * turns their events into log lines, analytics and notices to the ads facade. The constructor
 * fills both lists and subscribes to the providers' starts; when a start ends, CreateListener
 * hands the paired listener to the provider's factory. From then on events come back through the
 * listener to the On... handlers. A delayed call and a repeating poll lead to UpdateStack, which
 * is empty here and left to derived managers. The destructor undoes the subscriptions and the bare
 * pointers given out.
 */
#include "ads/mediation/ad_manager_base.h"

#include <utility>

#include "ads/mediation/ads_manager.h"
#include "engine/time/time.h"
#include "framework/ads_interop/ads_interop.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/services/coroutine_handler.h"
#include "framework/services/next_frame_call.h"
#include "framework/settings/kelvo_settings.h"

namespace Kelvo::ADS::Core {
namespace {

using Action = engine::Callback<void()>;

// A call of `method` on the manager while it lives: delayed calls outlive replaced managers.
Action OnManager(const std::weak_ptr<AdManagerBase>& weak, void (AdManagerBase::*method)()) {
  return Action::FromLambda([weak, method] {
    // The lock also keeps the manager alive until the method returns, even if its owner drops it
    // meanwhile.
    if (const std::shared_ptr<AdManagerBase> self = weak.lock())
      ((*self).*method)();
  });
}

}  // namespace

AdManagerBase::AdManagerBase(
    AdType type, double minimum_request_interval, const std::optional<std::vector<int>>& settings,
    const std::vector<std::shared_ptr<ProviderStatus>>& available_providers,
    const std::shared_ptr<AdManagerBase>&)
    : type(type), minimum_request_interval_(minimum_request_interval) {
  // Without settings both lists stay empty: the loops below do nothing and each index lookup gives
  // none.
  if (!settings)
    return;
  for (const int index : *settings) {
    const bool known = index >= 0 && static_cast<size_t>(index) < available_providers.size();
    // An unknown index keeps its place as an empty entry: with three providers, the order 2, 7, 0
    // gives the third provider, none, the first. The later loops therefore have to allow for null.
    providers.push_back(known ? available_providers[index] : nullptr);
  }
  for (size_t i = 0; i < providers.size(); ++i) {
    // Made for an empty place too, so that status[i] and providers[i] go on meaning the same
    // place.
    auto listener = std::make_shared<StatusListener>();
    // weak_from_this() is still empty during construction, so the listener gets the bare pointer,
    // which the destructor has to take back.
    listener->SetManager(this, static_cast<int>(i));
    status.push_back(std::move(listener));
    const std::shared_ptr<ProviderStatus>& provider = providers[i];
    if (!provider)
      continue;
    provider->SubscribeOnInit(this);
    // A Pending or Loading provider has the end of its start still ahead, and the subscription
    // above covers it. For the others the notice must wait until this constructor is done, as a
    // virtual call made now would not reach a derived class's override.
    if (provider->state != AdStatus::Pending && provider->state != AdStatus::Loading) {
      // Started before these settings came: its end is told on the next frame.
      NextFrameCall::Add(Action::FromLambda([weak = std::weak_ptr<ProviderStatus>(provider)] {
        if (const std::shared_ptr<ProviderStatus> started = weak.lock())
          started->CallManagersOnInit();
      }));
    }
  }
}

AdManagerBase::~AdManagerBase() {
  CoroutineHandler::Stop(enable_call_);
  CoroutineHandler::Stop(check_intervals_loop);
  // A provider's agent may share ownership of its listener and outlast this manager, so each
  // listener must drop its bare pointer here. The same goes for the providers below, which are
  // shared with others.
  for (const std::shared_ptr<StatusListener>& listener : status)
    listener->DetachManager();
  for (const std::shared_ptr<ProviderStatus>& provider : providers) {
    if (provider)
      provider->UnsubscribeOnInit(this);
  }
}

int AdManagerBase::IndexOf(const ProviderStatus& provider) const {
  for (size_t i = 0; i < providers.size(); ++i) {
    if (providers[i].get() == &provider)
      return static_cast<int>(i);
  }
  return -1;
}

std::shared_ptr<ProviderStatus> AdManagerBase::operator[](int index) const {
  if (index < 0 || static_cast<size_t>(index) >= providers.size())
    return nullptr;
  return providers[index];
}

void AdManagerBase::CreateListener(ProviderStatus& provider) {
  // A provider that is not in the stack gives -1, which the lookup in the other overload turns
  // into none, so nothing happens.
  CreateListener(IndexOf(provider));
}

void AdManagerBase::CreateListener(int index) {
  const std::shared_ptr<ProviderStatus> provider = (*this)[index];
  if (!provider || static_cast<size_t>(index) >= status.size())
    return;
  const std::shared_ptr<StatusListener>& listener = status[index];
  // Leaving Pending marks the listener as settled, so a second notice of the same start does not
  // bind it again.
  if (listener->status() != AdStatus::Pending)
    return;
  if (provider->state == AdStatus::InitFailed) {
    // The reason goes in before the status, so whoever reacts to InitFailed finds it there.
    listener->SetError(provider->error_message);
    listener->SetType(AdStatus::InitFailed);
    return;
  }
  // The listener stays Pending here, so a later notice can still bind it.
  if (provider->state != AdStatus::Idle || !provider->factory)
    return;
  // Stays false when the factory refuses, when it throws and for types without a factory call. All
  // three end as NotSupportedType; after a throw the listener also carries the exception's text.
  bool bound = false;
  try {
    switch (type) {
      case AdType::Small:
        bound = provider->factory->TrySetBannerListener(listener);
        break;
      case AdType::Interstitial:
        bound = provider->factory->TrySetInterListener(listener);
        break;
      case AdType::Rewarded:
        bound = provider->factory->TrySetRewardedListener(listener);
        break;
      case AdType::Native:
      case AdType::None:
        break;
    }
  } catch (const std::exception& e) {
    listener->SetError(e.what());
  }
  listener->SetType(bound ? AdStatus::Idle : AdStatus::NotSupportedType);
}

void AdManagerBase::EnableStep() {
  // Drops a walk still waiting, so two calls in a row give one walk, a second after the latter.
  // The manager must be held by a shared_ptr by now, or the weak pointer is empty and the delayed
  // call does nothing.
  CoroutineHandler::Stop(enable_call_);
  enable_call_ = DelayedCallHandler::Invoke(
      this, OnManager(weak_from_this(), &AdManagerBase::UpdateStack), 1.0, true, true);
}

void AdManagerBase::DisableStep() {
  // Empty places are passed on as well, so an override of SafeDisposeAd has to cope with an index
  // that has no provider.
  for (size_t i = 0; i < providers.size(); ++i)
    SafeDisposeAd(static_cast<int>(i));
}

void AdManagerBase::SafeDisposeAd(int) {}

void AdManagerBase::StartHandlerIntervals() {
  // A second poll would replace the handle of the first, which could then no longer be stopped
  // through it.
  if (check_intervals_loop.running())
    return;
  check_intervals_loop = DelayedCallHandler::InvokeRepeating(
      this, OnManager(weak_from_this(), &AdManagerBase::HandleIntervals), update_stack_interval,
      true, true);
}

void AdManagerBase::TryStopHandlerIntervals() {
  for (const std::shared_ptr<StatusListener>& listener : status) {
    // A time stamp above zero means that this listener still waits on the poll; one such listener
    // is enough to keep it going for all.
    if (listener->status_time_stamp() > 0)
      return;
  }
  CoroutineHandler::Stop(check_intervals_loop);
  check_intervals_loop = {};
}

void AdManagerBase::HandleIntervals() {
  const float now = static_cast<float>(engine::Time::time());
  bool walk = false;
  // CheckState stands on the left so that it runs for every listener. With the operands swapped,
  // the first true would skip the checks of those after it. However many expire, the stack is
  // walked once.
  for (const std::shared_ptr<StatusListener>& listener : status)
    walk = listener->CheckState(now) || walk;
  if (walk)
    UpdateStack();
}

std::vector<std::shared_ptr<IAdStatus>> AdManagerBase::GetStatus() const {
  std::vector<std::shared_ptr<IAdStatus>> statuses;
  for (size_t i = 0; i < status.size(); ++i) {
    // Skipping empty places shifts positions: with providers at 0 and 2 only, the second entry
    // returned belongs to index 2. Use the listener's own index, not its place in this list.
    if ((*this)[static_cast<int>(i)])
      statuses.push_back(status[i]);
  }
  return statuses;
}

std::string AdManagerBase::NameOf(int index) const {
  const std::shared_ptr<ProviderStatus> provider = (*this)[index];
  return provider ? provider->GetName() : "";
}

void AdManagerBase::Log(const std::string& message, int index) const {
  if (!KelvoSettings::settings().ads_manager_debug)
    return;
  AdsManager::Log(ToString(type) + "\t" + NameOf(index) + message);
}

void AdManagerBase::Warning(const std::string& message, int index) const {
  AdsManager::LogWarning(ToString(type) + "\t" + NameOf(index) + message);
}

void AdManagerBase::AnalyticsLog(const std::string& action, int i) const {
  AnalyticsFields fields{{"ad", ToString(type)}, {"action", action}};
  if ((*this)[i])
    fields.Set("adapter", NameOf(i));
  AnalyticsManager::Log(std::string_view("Kelvo_AdEvent"), fields);
}

void AdManagerBase::OnLoaded(StatusListener& handler) {
  Log("Loaded", handler.index());
  AnalyticsLog("Loaded", handler.index());
  // Stops the poll only if no other listener is still waiting.
  TryStopHandlerIntervals();
}

void AdManagerBase::OnFailedToLoad(StatusListener& handler) {
  Warning("Failed to Load: " + handler.GetError(), handler.index());
  // Moves on after a failure; this has an effect only in a manager that overrides UpdateStack.
  UpdateStack();
}

void AdManagerBase::OnCompleted(StatusListener& handler) {
  Log("Completed", handler.index());
  AnalyticsLog("Reward", handler.index());
}

void AdManagerBase::OnShown(StatusListener& handler) {
  Log("Shown", handler.index());
  AnalyticsLog("Shown", handler.index());
}

void AdManagerBase::OnClosed(StatusListener* handler) {
  // The overload without arguments passes null: nothing is logged then, but the stack is still
  // walked.
  if (handler) {
    Log("Closed", handler->index());
    AnalyticsLog("Closed", handler->index());
  }
  UpdateStack();
}

void AdManagerBase::OnClick(StatusListener& handler) {
  Log("Click", handler.index());
  AnalyticsLog("Click", handler.index());
}

InterstitialManager::InterstitialManager(
    const std::optional<std::vector<int>>& settings,
    const std::vector<std::shared_ptr<ProviderStatus>>& available_providers,
    const std::shared_ptr<AdManagerBase>& source)
    : AdManagerBase(AdType::Interstitial, 15, settings, available_providers, source) {}

void InterstitialManager::OnShown(StatusListener& handler) {
  AdManagerBase::OnShown(handler);
  AdsInterop::InterstitialShown();
}

void InterstitialManager::OnClosed(StatusListener* handler) {
  // The base goes first, so the close is logged and the stack walked before the facade hears of
  // it.
  AdManagerBase::OnClosed(handler);
  AdsInterop::InterstitialClosed();
}

RewardedManager::RewardedManager(
    const std::optional<std::vector<int>>& settings,
    const std::vector<std::shared_ptr<ProviderStatus>>& available_providers,
    const std::shared_ptr<AdManagerBase>& source)
    : AdManagerBase(AdType::Rewarded, 30, settings, available_providers, source) {}

void RewardedManager::OnShown(StatusListener& handler) {
  AdManagerBase::OnShown(handler);
  AdsInterop::RewardedShown();
}

void RewardedManager::OnCompleted(StatusListener& handler) {
  AdManagerBase::OnCompleted(handler);
  // The facade learns of an earned reward here alone; OnShown and OnClosed say nothing about it.
  AdsInterop::RewardedCompleted();
}

void RewardedManager::OnClosed(StatusListener* handler) {
  AdManagerBase::OnClosed(handler);
  AdsInterop::RewardedClosed();
}

}  // namespace Kelvo::ADS::Core
