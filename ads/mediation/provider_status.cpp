/*
 * Takes one provider from Pending through Loading to Idle, InitFailed or Timeout, then passes ad
 * requests and shows on to it. Init gives the provider this object as its listener; the report
 * comes back through OnInitialized, Initialized settles the state on the main thread, and the
 * subscribed managers are called a frame later. If no report comes, the timer ends the wait
 * instead. Queued calls about the start hold weak pointers, so they do nothing once the object is
 * gone. The object must be owned by a shared_ptr before Init is called.
 */
#include "ads/mediation/provider_status.h"

#include <algorithm>
#include <utility>

#include "ads/mediation/ad_manager_base.h"
#include "ads/mediation/ads_log.h"
#include "ads/mediation/ads_manager.h"
#include "ads/mediation/ads_settings.h"
#include "engine/io/preferences.h"
#include "engine/log.h"
#include "framework/services/coroutine_handler.h"
#include "framework/services/next_frame_call.h"
#include "framework/settings/kelvo_settings.h"

namespace Kelvo::ADS::Core {
namespace {

using Action = engine::Callback<void()>;

}  // namespace

ProviderStatus::ProviderStatus(std::shared_ptr<IAdProvider> provider,
                               std::shared_ptr<MediationInfo> info)
    : provider(std::move(provider)), info(std::move(info)) {}

ProviderStatus::~ProviderStatus() {
  // The timer's call holds no ownership, so the object can be destroyed while its start is still
  // pending; the wait ends here.
  CoroutineHandler::Stop(init_cancel_);
}

void ProviderStatus::SubscribeOnInit(AdManagerBase* manager) {
  if (manager && std::find(call_on_init.begin(), call_on_init.end(), manager) == call_on_init.end())
    call_on_init.push_back(manager);
}

void ProviderStatus::UnsubscribeOnInit(const AdManagerBase* manager) {
  std::erase(call_on_init, manager);
}

void ProviderStatus::Init() {
  if (state != AdStatus::Pending)
    return;
  // Set before the provider is called: a provider may report from inside its Init, and setting
  // Loading afterwards would overwrite that result.
  state = AdStatus::Loading;
  const AdsSettingsData& ads = AdsSettings::settings();
  try {
    provider->Init(info ? *info : MediationInfo(), shared_from_this(), ads.childrenTagged(),
                   ads.forFamilies());
  } catch (const std::exception& e) {
    state = AdStatus::InitFailed;
    error_message = e.what();
    // The managers hear of the failure a frame later, so none of them is re-entered while it may
    // still be inside its own call to Init.
    NextFrameCall::Add(Action::FromLambda([weak = weak_from_this()] {
      if (const auto self = weak.lock())
        self->CallManagersOnInit();
    }));
    return;
  }
  // A report made on this thread during Init has already changed the state, and then no timer is
  // needed.
  if (state == AdStatus::Loading) {
    init_cancel_ = DelayedCallHandler::DelayedCall(Action::FromLambda([weak = weak_from_this()] {
                                                     if (const auto self = weak.lock())
                                                       self->InitCancelByTime();
                                                   }),
                                                   init_time_cancel, true);
  }
}

bool ProviderStatus::Request(AdType type, AdPosition pos) {
  if (type != AdType::Small)
    return provider->RequestAd(type, true, true);
  const int position = static_cast<int>(pos);
  // The destructor notes the request whether RequestAd returns or raises. The arguments are worked
  // out before that, so the provider still gets the old comparison: the first banner request
  // passes true and true, and a second one at the same position and size passes false and false.
  struct NoteBanner {
    ProviderStatus& self;
    int position;
    ~NoteBanner() {
      self.banner_size_changed = false;
      self.banner_loaded_position = position;
    }
  } note{*this, position};
  return provider->RequestAd(AdType::Small, position != banner_loaded_position,
                             banner_size_changed);
}

std::string ProviderStatus::ShowAd(AdType type) {
  engine::Log::Info("ProviderStatus  ShowAd   AdType = " + ColoredForLog(ToString(type)));
  std::string identifier;
  try {
    if (!info)
      throw engine::NullReferenceException();
    // Without an entry the method leaves here, before anything is stored or shown.
    identifier = info->identifier();
  } catch (const std::exception&) {
    return "Uncnow";
  }
  std::string mediation;
  try {
    // A provider that raises when asked for its name still shows its ad; the stored text is then
    // the identifier and a trailing space.
    mediation = provider->GetMediationName(type);
  } catch (const std::exception&) {
    mediation.clear();
  }
  engine::Preferences& prefs = engine::Preferences::Current();
  // Stored and saved before the ad is shown, so the record stands even if ShowAd raises. A failed
  // save is logged and does not stop the ad.
  prefs.SetString(std::string(AdsManager::last_info_prefs) + ToString(type),
                  identifier + " " + mediation);
  if (auto saved = prefs.Save(); !saved)
    engine::Log::Error(saved.error().message);
  provider->ShowAd(type);
  return mediation;
}

std::string ProviderStatus::GetName() const {
  if (!provider)
    return "";
  std::string name = "[";
  if (info)
    name += info->identifier();
  return name + "] ";
}

void ProviderStatus::OnMainThread(std::function<void()> work) {
  // The main thread is taken to be the one that constructed this object, so construct it there.
  // Running the work directly lets a report made inside Init take effect before Init checks the
  // state.
  if (std::this_thread::get_id() == main_thread_) {
    work();
    return;
  }
  NextFrameCall::Add(Action::FromLambda(std::move(work)));
}

void ProviderStatus::OnInitialized(bool success, std::shared_ptr<IAdAgentFactory> reported,
                                   const std::string& message) {
  // A network may report from its own thread; the state is the main thread's alone.
  OnMainThread([weak = weak_from_this(), success, reported, message] {
    if (const auto self = weak.lock())
      self->Initialized(success, reported, message);
  });
}

void ProviderStatus::Initialized(bool success, std::shared_ptr<IAdAgentFactory> reported,
                                 const std::string& message) {
  // The state is not checked first, so a report that comes after the time-out still replaces
  // Timeout with Idle or InitFailed.
  factory = std::move(reported);
  // A success reported without a factory counts as a failed start.
  if (factory && success) {
    state = AdStatus::Idle;
    Log("Initialization\t" + GetName() + "successed " + message);
    try {
      provider->SetConsent(AdsSettings::settings().askConsent());
    } catch (const std::exception&) {
      // A network that refuses the consent keeps its own default.
    }
  } else {
    state = AdStatus::InitFailed;
    error_message = message;
    LogError("Initialization\t" + GetName() + "failed: " + message);
  }
  NextFrameCall::Add(Action::FromLambda([weak = weak_from_this()] {
    if (const auto self = weak.lock())
      self->CallManagersOnInit();
  }));
}

void ProviderStatus::Log(const std::string& message) {
  // Settings are read on the main thread, when the line is handled.
  NextFrameCall::Add(Action::FromLambda([message] {
    if (KelvoSettings::settings().ads_manager_debug)
      AdsManager::Log(message);
  }));
}

// Queued like Log, but without its check of the debug setting.
void ProviderStatus::LogError(const std::string& message) {
  NextFrameCall::Add(Action::FromLambda([message] { AdsManager::LogError(message); }));
}

void ProviderStatus::InitCancelByTime() {
  // A report does not stop the timer, so this check is what makes a timer that fires after one do
  // nothing.
  if (state != AdStatus::Loading)
    return;
  state = AdStatus::Timeout;
  error_message = "canceld by time out";
  AdsManager::LogError("Initialization\t" + GetName() + error_message);
  // Copied first because CallManagersOnInit empties the list; subscribing again skips a manager
  // that has already put itself back.
  const std::vector<AdManagerBase*> waiting = call_on_init;
  CallManagersOnInit();
  // A network that answers after the time-out (one that takes its whole 5 seconds) is still
  // used: the managers told now hear its late report too, and bind their listeners then.
  for (AdManagerBase* manager : waiting)
    SubscribeOnInit(manager);
}

void ProviderStatus::CallManagersOnInit() {
  // The list is emptied before the calls, so a manager that subscribes from CreateListener waits
  // for the next notice and cannot disturb this loop.
  const std::vector<AdManagerBase*> managers = std::exchange(call_on_init, {});
  for (AdManagerBase* manager : managers)
    manager->CreateListener(*this);
}

}  // namespace Kelvo::ADS::Core
