/*
 * Keeps one provider's load state and retry clock, and relays its events to the manager. Event
 * handlers queue their work; the queued step changes the fields under the lock, copies the manager
 * pointer out, and calls the manager's handlers and Publish after the lock is released. A request
 * sets a deadline in status_time_stamp_, a result or CheckState replaces or ends it, and 0 there
 * means that nothing is pending. The request interval is shared by all of this: it sets the
 * loading deadline and the default retry wait, and slow loads lengthen it.
 */
#include "ads/mediation/status_listener.h"

#include <algorithm>

#include "ads/mediation/ad_manager_base.h"
#include "engine/time/time.h"
#include "framework/ads_interop/ads_interop.h"
#include "framework/services/next_frame_call.h"

namespace Kelvo::ADS::Core {
namespace {

using Action = engine::Callback<void()>;
using Guard = std::lock_guard<std::recursive_mutex>;

float Now() {
  return static_cast<float>(engine::Time::time());
}

}  // namespace

void StatusListener::SetManager(AdManagerBase* manager, int index) {
  Guard guard(lock_);
  manager_ = manager;
  index_ = index;
  request_interval_ = manager ? static_cast<float>(manager->GetMinimumRequestInterval()) : 0;
}

// Index and interval stay as they were. Work already queued still runs, finds a null manager and
// skips it, and Publish then does nothing.
void StatusListener::DetachManager() {
  Guard guard(lock_);
  manager_ = nullptr;
}

AdManagerBase* StatusListener::manager_locked() const {
  Guard guard(lock_);
  return manager_;
}

// The queue holds only a weak reference, so a listener destroyed in the meantime drops its event.
// `work` is a plain function pointer and can capture nothing, so event data such as the error text
// must be stored in fields first. With frames = 2, the first queued call queues again with 1 and
// the second runs the work.
void StatusListener::Later(void (*work)(StatusListener&), int frames) {
  NextFrameCall::Add(Action::FromLambda([weak = weak_from_this(), work, frames] {
    const std::shared_ptr<StatusListener> self = weak.lock();
    if (!self)
      return;
    if (frames > 1)
      self->Later(work, frames - 1);
    else
      work(*self);
  }));
}

void StatusListener::Publish(bool available) {
  AdManagerBase* manager = manager_locked();
  if (!manager)
    return;
  AdsInterop::SetStatus(manager->type, GetIdentifier(), available);
}

void StatusListener::OnLoaded() {
  Later([](StatusListener& self) { self.Loaded(); });
}

void StatusListener::Loaded() {
  AdManagerBase* manager;
  {
    Guard guard(lock_);
    type_ = AdStatus::Idle;
    error_.clear();
    // The interval grows to the longest load seen and is not shortened here. With an interval of
    // 30, a request at 100 and a load at 145 it becomes 45, so the next request may take 22.5
    // seconds instead of 15. A stamp of 0 means no request is being timed.
    if (last_request_time_stamp_ != 0)
      request_interval_ = std::max(request_interval_, Now() - last_request_time_stamp_);
    manager = manager_;
  }
  if (manager)
    manager->OnLoaded(*this);
  Publish(true);
  Guard guard(lock_);
  // Cleared last, so the manager's OnLoaded can still read when the request went out.
  last_request_time_stamp_ = 0;
}

void StatusListener::OnFailedToLoad(const std::string& error) {
  {
    // Marked at once, so a stack walk before the next frame passes this provider over.
    Guard guard(lock_);
    type_ = AdStatus::Error;
    // Keeps CheckState from returning the listener to Idle before FailedToLoad has set the real
    // retry time.
    status_time_stamp_ = never;
    error_ = error;
    last_request_time_stamp_ = 0;
  }
  Later([](StatusListener& self) { self.FailedToLoad(); });
}

void StatusListener::FailedToLoad() {
  AdManagerBase* manager;
  {
    Guard guard(lock_);
    // The retry wait starts here, on the main thread, not at the moment the agent reported.
    status_time_stamp_ = Now() + request_interval_;
    manager = manager_;
  }
  Publish(false);
  if (manager)
    manager->OnFailedToLoad(*this);
}

void StatusListener::OnClick() {
  Later([](StatusListener& self) {
    if (AdManagerBase* manager = self.manager_locked())
      manager->OnClick(self);
  });
}

void StatusListener::OnShown() {
  Later([](StatusListener& self) {
    if (AdManagerBase* manager = self.manager_locked())
      manager->OnShown(self);
  });
}

void StatusListener::OnCompleted() {
  Later([](StatusListener& self) {
    if (AdManagerBase* manager = self.manager_locked())
      manager->OnCompleted(self);
  });
}

void StatusListener::OnClosed() {
  Later(
      [](StatusListener& self) {
        if (AdManagerBase* manager = self.manager_locked())
          manager->OnClosed(&self);
        // Published after the manager has handled the close, so the facade ends up with no ad
        // ready for this provider.
        self.Publish(false);
      },
      2);
}

AdPosition StatusListener::GetPosition() {
  AdManagerBase* manager = manager_locked();
  return manager ? manager->GetPosition() : AdPosition::Undefined;
}

std::optional<AdSize> StatusListener::GetSize() {
  AdManagerBase* manager = manager_locked();
  return manager ? manager->GetSize() : std::nullopt;
}

AdStatus StatusListener::status() const {
  Guard guard(lock_);
  return type_;
}

std::string StatusListener::GetIdentifier() const {
  Guard guard(lock_);
  if (!manager_)
    return "";
  // The lock is held through the lookup, so manager and index belong together. A null slot or a
  // provider without info gives an empty identifier.
  const std::shared_ptr<ProviderStatus> provider = (*manager_)[index_];
  return provider && provider->info ? provider->info->identifier() : "";
}

std::string StatusListener::GetError() const {
  Guard guard(lock_);
  return error_;
}

std::string StatusListener::GetStatusName() const {
  return ToString(status());
}

void StatusListener::ToggleIgnoreMode() {
  AdManagerBase* manager;
  {
    Guard guard(lock_);
    if (type_ == AdStatus::InitFailed || type_ == AdStatus::NotSupportedType)
      return;
    if (manager_) {
      // The provider's own state is checked here, apart from this listener's type_; a provider in
      // timeout or error cannot be toggled.
      const std::shared_ptr<ProviderStatus> provider = (*manager_)[index_];
      if (provider && (provider->state == AdStatus::Timeout || provider->state == AdStatus::Error))
        return;
    }
    // Pending and Ignored swap with each other. Other states that get this far become Skiped, and
    // Skiped returns to Idle, not to the state it had before. The stamp `never` keeps CheckState
    // from undoing the choice.
    switch (type_) {
      case AdStatus::Skiped:
        type_ = AdStatus::Idle;
        status_time_stamp_ = 0;
        error_.clear();
        break;
      case AdStatus::Ignored:
        type_ = AdStatus::Pending;
        status_time_stamp_ = 0;
        error_.clear();
        break;
      case AdStatus::Pending:
        type_ = AdStatus::Ignored;
        status_time_stamp_ = never;
        break;
      default:
        type_ = AdStatus::Skiped;
        status_time_stamp_ = never;
        error_ = "Ignored";
        break;
    }
    // A load that was under way is no longer timed, so its late answer cannot lengthen the
    // interval.
    last_request_time_stamp_ = 0;
    manager = manager_;
  }
  Publish(false);
  if (manager)
    manager->UpdateStack();
}

void StatusListener::SetLoadingState() {
  {
    Guard guard(lock_);
    const float now = Now();
    type_ = AdStatus::Loading;
    // A request gets half the interval before it counts as timed out: with an interval of 30, one
    // sent at 100 expires once the time is past 115.
    status_time_stamp_ = now + request_interval_ * 0.5f;
    last_request_time_stamp_ = now;
    error_.clear();
  }
  Publish(false);
}

void StatusListener::CancelLoadingState() {
  {
    Guard guard(lock_);
    type_ = AdStatus::Idle;
    status_time_stamp_ = 0;
    last_request_time_stamp_ = 0;
    error_.clear();
  }
  Publish(false);
}

void StatusListener::SetErrorState(float delay) {
  {
    Guard guard(lock_);
    type_ = AdStatus::Error;
    // error_ is left alone, so a text given through SetError stays visible.
    status_time_stamp_ = Now() + (delay == 0 ? request_interval_ : delay);
  }
  Publish(false);
  Guard guard(lock_);
  last_request_time_stamp_ = 0;
}

bool StatusListener::CheckState(float now) {
  bool walk;
  {
    Guard guard(lock_);
    // Both comparisons are strict: 0 means no deadline, and a stamp equal to `now` has not passed
    // yet.
    if (!(status_time_stamp_ > 0 && status_time_stamp_ < now))
      return false;
    if (type_ == AdStatus::Loading) {
      // The request stamp is kept, so an answer after the timeout still lengthens the interval.
      // The provider then waits one full interval as Timeout, and the next expiry takes the other
      // branch to Idle and asks for a walk.
      type_ = AdStatus::Timeout;
      status_time_stamp_ = now + request_interval_;
      error_ = "Request timeout";
      walk = false;
    } else {
      type_ = AdStatus::Idle;
      status_time_stamp_ = 0;
      error_.clear();
      walk = true;
    }
  }
  Publish(false);
  return walk;
}

// Time stamps are untouched and nothing is published, so a deadline set earlier still applies to
// the new state.
void StatusListener::SetType(AdStatus state) {
  Guard guard(lock_);
  type_ = state;
}

void StatusListener::SetError(const std::string& text) {
  Guard guard(lock_);
  error_ = text;
}

int StatusListener::index() const {
  Guard guard(lock_);
  return index_;
}

float StatusListener::status_time_stamp() const {
  Guard guard(lock_);
  return status_time_stamp_;
}

float StatusListener::last_request_time_stamp() const {
  Guard guard(lock_);
  return last_request_time_stamp_;
}

float StatusListener::request_interval() const {
  Guard guard(lock_);
  return request_interval_;
}

}  // namespace Kelvo::ADS::Core
