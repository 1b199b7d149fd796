#include "ads/mediation/banner_manager.h"

#include <algorithm>

#include "ads/placement/banner_lifecycles.h"
#include "engine/time/time.h"
#include "framework/ads_interop/ads_interop.h"
#include "framework/services/coroutine_handler.h"
#include "framework/services/next_frame_call.h"

namespace Kelvo::ADS::Core {
namespace {

using Action = engine::Callback<void()>;
using Refresh = engine::Callback<AdsInterop::RefreshSignature>;

float Now() {
  return static_cast<float>(engine::Time::time());
}

}  // namespace

BannerManager::BannerPlace BannerManager::SmallBannerLifecyclePlace() {
  SmallBannerLifecycle lifecycle;
  return {lifecycle.GetPositionOnScene(""), lifecycle.GetSizeOnScene("")};
}

BannerManager::BannerManager(
    const std::optional<std::vector<int>>& settings,
    const std::vector<std::shared_ptr<ProviderStatus>>& available_providers,
    const std::shared_ptr<BannerManager>& source)
    : AdManagerBase(AdType::Small, 15, settings, available_providers, source) {
  if (source)
    AdsInterop::OnRefreshBannerAd -= Refresh(source.get(), &BannerManager::RefreshBannerAd);
  if (providers.empty())
    return;
  if (!source) {
    try {
      if (const std::function<BannerPlace()>& lifecycle = small_banner_lifecycle) {
        const BannerPlace place = lifecycle();
        size = place.size;
        position = place.position;
      }
    } catch (const std::exception&) {
      // The game's banner placement could not be asked: the standard banner stands in.
    }
    if (!size) {
      position = AdPosition::Bottom_Centered;
      size = AdSize::Standard_banner_320x50;
    }
  } else {
    position = source->position;
    size = source->size;
    visible = source->visible;
    last_shown_timestamp = source->last_shown_timestamp;
    // The old manager's pending update would show its own providers' banners after it is gone;
    // it is cancelled there and this manager waits out the same remaining time itself.
    if (source->update_visible_delayed.running()) {
      source->CancelDelayedUpdateVisible();
      DelayedUpdateVisible();
    }
  }
  AdsInterop::OnRefreshBannerAd += Refresh(this, &BannerManager::RefreshBannerAd);
}

BannerManager::~BannerManager() {
  AdsInterop::OnRefreshBannerAd -= Refresh(this, &BannerManager::RefreshBannerAd);
  CoroutineHandler::Stop(update_visible_delayed);
}

std::string BannerManager::SizeText() const {
  return size ? size->ToString() : "";
}

void BannerManager::UpdateStack() {
  int filled = 0;
  bool poll = false;
  const int version = update_stack_version;
  for (size_t i = 0; i < providers.size() && filled < call_count_in_stack; ++i) {
    const std::shared_ptr<ProviderStatus>& provider = providers[i];
    if (!provider)
      continue;
    if (update_stack_version != version)
      return;  // another walk ran meanwhile and has done this one's work
    StatusListener& listener = *status[i];
    switch (listener.status()) {
      case AdStatus::Idle:
      case AdStatus::Loading:
      case AdStatus::Timeout:
        RequestStep(static_cast<int>(i), filled, poll);
        break;
      case AdStatus::Pending:
        switch (provider->state) {
          case AdStatus::Loading:
            ++filled;
            poll = true;
            break;
          case AdStatus::Pending:
            provider->SubscribeOnInit(this);
            provider->Init();
            ++filled;
            break;
          case AdStatus::InitFailed:
            listener.SetError(provider->error_message);
            listener.SetType(AdStatus::InitFailed);
            break;
          case AdStatus::Idle:
            // Started, its listener not bound yet: the binding walks the stack again.
            return;
          default:
            break;
        }
        break;
      default:
        break;  // failed, not supported, ignored or waiting out an error
    }
  }
  const int total = std::min<int>(call_count_in_stack, static_cast<int>(providers.size()));
  Log("Update Stack status. Is filled: " + std::to_string(filled) + "/" + std::to_string(total),
      -1);
  if (filled < total || poll)
    StartHandlerIntervals();
  update_stack_version = (update_stack_version + 1) % 1000;
}

void BannerManager::RequestStep(int index, int& filled, bool& poll) {
  ProviderStatus& provider = *providers[index];
  StatusListener& listener = *status[index];
  bool counted = false;  // this step holds a slot of `filled`
  try {
    if (listener.status() == AdStatus::Idle && !provider.provider->IsAdReady(AdType::Small)) {
      Log("Request Position(" + ToString(position) + ") Size" + SizeText(), index);
      ++filled;
      counted = true;
      poll = true;
      listener.SetLoadingState();
      if (provider.Request(AdType::Small, position)) {
        AnalyticsLog("Request", index);
      } else {
        --filled;
        counted = false;
        listener.CancelLoadingState();
      }
      return;
    }
    const bool moved = provider.banner_loaded_position != static_cast<int>(position);
    const bool resized = size && provider.banner_size_changed;
    if (!moved && !resized) {
      // Loaded or loading for this place: it holds its slot. A loading listener keeps its time
      // stamp and the poll watches it, so a request that never answers is asked again.
      if (listener.status() != AdStatus::Idle)
        poll = true;
      listener.SetType(AdStatus::Idle);
      ++filled;
      return;
    }
    Log(std::string("Request Refresh") + (moved ? " Position(" + ToString(position) + ")" : "") +
            (resized ? " Size" + SizeText() : ""),
        index);
    poll = true;
    listener.SetLoadingState();
    if (provider.Request(AdType::Small, position)) {
      AnalyticsLog("Request", index);
      ++filled;
      counted = true;
    } else {
      listener.CancelLoadingState();
    }
  } catch (const std::exception& e) {
    if (counted)
      --filled;
    listener.SetErrorState(request_error_delay);
    listener.SetError(e.what());
  }
}

bool BannerManager::Show() {
  if (!visible) {
    visible = true;
    DelayedUpdateVisible();
  }
  return true;
}

bool BannerManager::Hide() {
  if (visible) {
    visible = false;
    UpdateVisible();
  }
  return true;
}

void BannerManager::UpdateVisible() {
  // Each failed show puts its provider out for an interval, so this settles within one pass per
  // provider.
  for (size_t pass = 0; pass <= providers.size(); ++pass) {
    CancelDelayedUpdateVisible();
    const int previous = active_index;
    active_index = -1;
    for (size_t i = 0; i < providers.size(); ++i) {
      const std::shared_ptr<ProviderStatus>& provider = providers[i];
      if (!provider)
        continue;
      const int index = static_cast<int>(i);
      try {
        if (visible && active_index < 0 && status[i]->status() == AdStatus::Idle &&
            provider->banner_loaded_position == static_cast<int>(position) &&
            provider->provider->IsAdReady(AdType::Small)) {
          active_index = index;
        } else if (index == previous) {
          provider->provider->HideAd(AdType::Small);
        }
      } catch (const std::exception&) {
        // A banner that cannot be asked or hidden is left as the network has it.
        if (active_index == index)
          active_index = -1;
      }
    }
    if (active_index < 0)
      break;
    try {
      last_mediation_name = providers[active_index]->ShowAd(AdType::Small);
      last_shown_timestamp = Now();
      break;
    } catch (const std::exception& e) {
      StatusListener& failed = *status[active_index];
      failed.SetError(e.what());
      failed.SetErrorState(0);
    }
  }
  Log(std::string("Update Visible = ") + (visible ? "True" : "False"), active_index);
}

void BannerManager::DelayedUpdateVisible() {
  if (update_visible_delayed.running())
    return;
  // No banner shown (a stamp of 0) has no time to wait out, early in a run too.
  const double delay =
      last_shown_timestamp > 0 ? last_shown_timestamp + minimum_visible_time - Now() : 0;
  if (delay <= 0) {
    UpdateVisible();
    return;
  }
  update_visible_delayed = DelayedCallHandler::Invoke(this, Action::FromLambda([this] {
                                                        update_visible_delayed = {};
                                                        UpdateVisible();
                                                      }),
                                                      delay, true, true);
}

void BannerManager::CancelDelayedUpdateVisible() {
  CoroutineHandler::Stop(update_visible_delayed);
  last_shown_timestamp = 0;
  update_visible_delayed = {};
}

void BannerManager::OnLoaded(StatusListener& handler) {
  AdManagerBase::OnLoaded(handler);
  if (active_index < 0 || handler.index() < active_index)
    DelayedUpdateVisible();
}

void BannerManager::OnFailedToLoad(StatusListener& handler) {
  AdManagerBase::OnFailedToLoad(handler);
  if (handler.index() == active_index)
    UpdateVisible();
}

void BannerManager::CreateListener(int index) {
  AdManagerBase::CreateListener(index);
  // Providers whose starts end in one frame are walked once, on the next.
  if (walk_queued_)
    return;
  walk_queued_ = true;
  NextFrameCall::Add(Action::FromLambda([weak = weak_from_this()] {
    if (const std::shared_ptr<AdManagerBase> self = weak.lock()) {
      static_cast<BannerManager&>(*self).walk_queued_ = false;
      self->UpdateStack();
    }
  }));
}

void BannerManager::RefreshBannerAd(AdPosition ad_pos, std::optional<AdSize> ad_size) {
  bool changed = false;
  if (ad_pos != AdPosition::Undefined && ad_pos != position) {
    position = ad_pos;
    changed = true;
  }
  if (ad_size && ad_size != size) {
    size = ad_size;
    for (const std::shared_ptr<ProviderStatus>& provider : providers) {
      if (provider)
        provider->banner_size_changed = true;
    }
    changed = true;
  }
  if (!changed)
    return;
  if (const std::shared_ptr<ProviderStatus> active = (*this)[active_index]) {
    try {
      active->provider->HideAd(AdType::Small);
    } catch (const std::exception&) {
      // The old banner stays as the network has it; the new one replaces it.
    }
  }
  active_index = -1;
  CancelDelayedUpdateVisible();
  UpdateStack();
}

}  // namespace Kelvo::ADS::Core
