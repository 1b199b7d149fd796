/*
 * Keeps one scene switch running at a time and looks after the offers and loadable work that go
 * with it. A request stores the target name, puts a handler in transition_handler and begins it;
 * while that pointer is set, further requests are refused, and CompleteTransition clears it.
 * CheckAllOffers walks the offers and either lets the switch go on or leaves it held until an
 * advertisement closes. LoadResourcesAction steps the loadables in list order and reports their
 * progress. The state is static and shared, so the target must be stored before a handler begins.
 */
#include "framework/scene_management/scene_loader_base.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/math/math.h"
#include "engine/objects/scene.h"
#include "engine/time/time.h"
#include "framework/ads_interop/ads_interop.h"
#include "framework/localization/current_language.h"
#include "framework/scene_management/service_message.h"
#include "framework/scene_management/transition_handler.h"
#include "framework/services/coroutine_handler.h"
#include "framework/services/utils.h"
#include "framework/settings/kelvo_settings.h"
#include "framework/startup/awake_static.h"

namespace Kelvo::SceneManagement {
namespace {

const char* kTransitionRefused =
    "SceneLoader: There is still a transition to the scene, so the next transition is impossible!";
const char* kNullScene = "SceneLoader: Switch to Null scene is impossible!";

// The sizes are compared first because std::equal gets no end for b and would read past a shorter
// one. The casts matter too: tolower is undefined for a negative char, which bytes of non-ASCII
// text can be.
bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

// The settings are read only on first use; the stored name then stays until SetTargetScene writes
// through this reference.
std::string& SceneLoaderBase::target_scene_storage() {
  if (!target_scene_)
    target_scene_ = KelvoSettings::settings().first_scene_name;
  return *target_scene_;
}

// ---------------------------------------------------------------------------------------------
// Start-up and the splash sequence

void SceneLoaderBase::StaticAwake() {
  AwakeStatic::Done(typeid(SceneLoaderBase));
  const engine::Callback<void()> resume(&SceneLoaderBase::ContinueSwitchSceneAfterAd);
  ADS::AdsInterop::OnInterstitialClosed += resume;
  ADS::AdsInterop::OnRewardedClosed += resume;
  if (GetCurrentSceneName() == zero_scene) {
    // The screen is cleared to black here on a device; headless there is nothing to clear.
    CoroutineHandler::Start(SplashRoutine(), /*bindOnScene=*/false);
  }
}

// Runs unbound to a scene, since it goes on across the very switches it requests. The splash time
// counts from the request, not from the end of the switch: with 2 seconds set and a switch that
// takes 3, the next splash is requested after about 3.
engine::Routine SceneLoaderBase::SplashRoutine() {
  co_yield engine::WaitForEndOfFrame();
  // A slow switch must not leave the game on a splash scene: each request waits until the one
  // before has finished.
  const auto idle = [] { return !IsLoadingLevel(); };
  for (const std::string& splash : splash_scenes()) {
    if (IsLoadingLevel())
      co_yield engine::WaitUntil(idle);
    SwitchToScene(splash, TransitionMethod::Default, -1, engine::LoadSceneMode::Single);
    co_yield engine::WaitForSeconds(splash_duration());
  }
  if (IsLoadingLevel())
    co_yield engine::WaitUntil(idle);
  SwitchToScene(first_scene(), TransitionMethod::Default, -1, engine::LoadSceneMode::Single);
}

// ---------------------------------------------------------------------------------------------
// Switch requests

std::shared_ptr<TransitionHandler> SceneLoaderBase::SwitchToScene(
    const std::string& target_scene, TransitionMethod transition_type, float fade_duration,
    engine::LoadSceneMode scene_load_mode) {
  // This test comes before the name is stored, so a refused request can't redirect the running
  // switch.
  if (IsLoadingLevel()) {
    engine::Log::Error(kTransitionRefused);
    return transition_handler;
  }
  if (target_scene.empty() || target_scene == none_scene) {
    engine::Log::Error(kNullScene);
    return nullptr;
  }
  SetTargetScene(target_scene);
  // The handler is stored before Begin, so IsLoadingLevel is already true for whatever Begin runs.
  // The return reads the field again: if the switch completes inside Begin, the caller gets null.
  transition_handler =
      std::make_shared<TransitionHandlerMain>(fade_duration, transition_type, scene_load_mode);
  transition_handler->Begin();
  return transition_handler;
}

std::shared_ptr<TransitionHandler> SceneLoaderBase::SwitchViaEmpty(
    const std::string& target_scene) {
  if (IsLoadingLevel()) {
    engine::Log::Error(kTransitionRefused);
    return transition_handler;
  }
  if (target_scene.empty()) {
    engine::Log::Error(kNullScene);
    return nullptr;
  }
  // The handler is built without a scene name, so the target has to be stored before it begins.
  SetTargetScene(target_scene);
  transition_handler = std::make_shared<TransitionViaEmpty>();
  transition_handler->Begin();
  return transition_handler;
}

// Leaves the stored target alone, and goes through ApplyTransition to get the same refusal while a
// switch is running.
std::shared_ptr<TransitionHandler> SceneLoaderBase::SimulateTransition(
    engine::Callback<void()> on_screen_obscured, engine::Callback<void()> show_ads,
    float override_duration) {
  return ApplyTransition(std::make_shared<SimulationTransitionHandler>(
      std::move(on_screen_obscured), std::move(show_ads), override_duration));
}

std::shared_ptr<TransitionHandler> SceneLoaderBase::ApplyTransition(
    std::shared_ptr<TransitionHandler> handler) {
  if (IsLoadingLevel()) {
    engine::Log::Error(kTransitionRefused);
    return transition_handler;  // the refused handler never begins
  }
  transition_handler = std::move(handler);
  // A null handler begins nothing and leaves the loader idle.
  if (transition_handler)
    transition_handler->Begin();
  return transition_handler;
}

// With no switch under way, as when an advertisement closes during play, this does nothing.
void SceneLoaderBase::ContinueSwitchSceneAfterAd() {
  // A load that ends in its first step clears transition_handler before the call returns.
  if (std::shared_ptr<TransitionHandler> handler = transition_handler)
    handler->ContinueSwitchSceneAfterAd();
}

void SceneLoaderBase::ScreenObscured() {
  OnScreenObscured.Invoke();
}

void SceneLoaderBase::ChangeLoadProgress(float percent) {
  OnLoadProgressChange.Invoke(percent);
}

// Dropping the handler is what makes IsLoadingLevel false and lets the next request in.
void SceneLoaderBase::CompleteTransition() {
  transition_handler.reset();
}

std::string SceneLoaderBase::GetTargetSceneName() {
  return target_scene_storage();
}

void SceneLoaderBase::SetTargetScene(const std::string& scene) {
  target_scene_storage() = scene;
}

std::string SceneLoaderBase::GetCurrentSceneName() {
  const engine::Scene* active = engine::SceneManager::Current().activeScene();
  return active ? active->name() : std::string();
}

bool SceneLoaderBase::IsSceneActive(const std::string& scene_name) {
  const engine::Scene* active = engine::SceneManager::Current().activeScene();
  if (!active)
    return false;
  if (EqualsIgnoringCase(active->name(), scene_name))
    return true;
  // The boot scene is recognised by build index 0, not by its name.
  return active->buildIndex() == 0 && EqualsIgnoringCase(scene_name, none_scene);
}

// These getters ask the settings at each call, unlike the target name, which is kept after its
// first use.
bool SceneLoaderBase::async_load() {
  return KelvoSettings::settings().async_load;
}
std::vector<std::string> SceneLoaderBase::splash_scenes() {
  return KelvoSettings::settings().splash_scenes;
}
std::string SceneLoaderBase::first_scene() {
  return KelvoSettings::settings().first_scene_name;
}
float SceneLoaderBase::splash_duration() {
  return KelvoSettings::settings().splash_duration;
}
float SceneLoaderBase::transition_duration() {
  return KelvoSettings::settings().transition_duration;
}
TransitionMethod SceneLoaderBase::transition_method() {
  return KelvoSettings::settings().transition_method;
}

// ---------------------------------------------------------------------------------------------
// Scene offers

void SceneLoaderBase::RegisterOfferType(std::string full_name, OfferFactory factory) {
  for (const OfferType& t : offer_types_) {
    if (t.full_name == full_name)
      return;
  }
  offer_types_.push_back({std::move(full_name), factory});
}

void SceneLoaderBase::InitializeSceneOffers() {
  // The list exists before the factories run, so a factory that calls AddOffer or FindOffer does
  // not start a second build. Offers from an earlier list are dropped.
  offers_list.emplace();
  for (const OfferType& type : offer_types_) {
    // A factory that throws or returns null costs only its own offer; the others are still
    // created.
    try {
      std::shared_ptr<ISceneOffer> offer = type.factory();
      if (!offer) {
        engine::Log::Error("Offer " + type.full_name + " are not ISceneOffer");
        continue;
      }
      if (!offer->IsEmpty())
        offers_list->push_back(std::move(offer));
    } catch (const std::exception& e) {
      Utils::LogException(e, "SceneLoader: create offer");
    }
  }
  std::stable_sort(offers_list->begin(), offers_list->end(), SortByPriority);
}

void SceneLoaderBase::AddOffer(std::shared_ptr<ISceneOffer> offer) {
  if (!offer || offer->IsEmpty())
    return;
  // Built first, so that the registered types are in the list too and a later call does not
  // replace it and lose this offer.
  if (!offers_list)
    InitializeSceneOffers();
  if (std::find(offers_list->begin(), offers_list->end(), offer) != offers_list->end())
    return;
  offers_list->push_back(std::move(offer));
  std::stable_sort(offers_list->begin(), offers_list->end(), SortByPriority);
}

void SceneLoaderBase::RemoveOffer(const std::shared_ptr<ISceneOffer>& offer) {
  if (!offers_list)
    return;
  auto it = std::find(offers_list->begin(), offers_list->end(), offer);
  if (it != offers_list->end())
    offers_list->erase(it);
}

// Sorts ascending, while CheckAllOffers walks from the back: priorities 40 and 80 are stored in
// that order and 80 is asked first. The sort is stable and new offers are appended, so among equal
// priorities the one added last is asked first.
bool SceneLoaderBase::SortByPriority(const std::shared_ptr<ISceneOffer>& x,
                                     const std::shared_ptr<ISceneOffer>& y) {
  return x->priority() < y->priority();
}

OfferReply SceneLoaderBase::CheckAllOffers(const std::string& current_scene) {
  if (!offers_list)
    InitializeSceneOffers();
  if (offers_list->empty()) {
    suspended_scene.reset();
    ContinueSwitchSceneAfterAd();
    return OfferReply::Skipped;
  }
  // A copy, because an offer may call SetTargetScene during the walk. If the request was for
  // "Level2" and an offer redirects to its own "Promo", the suspended scene must still become
  // "Level2".
  const std::string target = target_scene_storage();
  // Walking backwards by index allows removal on the way: erasing entry i shifts only entries that
  // were already asked.
  for (size_t i = offers_list->size(); i-- > 0;) {
    if (i >= offers_list->size())
      continue;  // an offer left the list meanwhile
    // This owning copy keeps the offer alive even if it is taken off the list while it is being
    // asked.
    std::shared_ptr<ISceneOffer> offer = (*offers_list)[i];
    OfferReply reply = OfferReply::Skipped;
    try {
      if (!offer->IsValid()) {
        RemoveOffer(offer);
        continue;
      }
      reply = offer->TryShow(current_scene, target);
    } catch (const std::exception& e) {
      // An offer that throws counts as skipped and stays listed for the next switch.
      Utils::LogException(e, "SceneLoader: offer error");
      continue;
    }
    if (reply == OfferReply::ShownNoAds) {
      suspended_scene = target;
      ContinueSwitchSceneAfterAd();
      return OfferReply::ShownNoAds;
    }
    // The one outcome that does not continue the switch here; the ad-closed subscriptions made in
    // StaticAwake do it later.
    if (reply == OfferReply::ShowWithAds) {
      suspended_scene.reset();
      return OfferReply::ShowWithAds;
    }
  }
  suspended_scene.reset();
  ContinueSwitchSceneAfterAd();
  return OfferReply::Skipped;
}

// The own scene of a listed offer is not recorded, so the previous scene stays the one the player
// was in before the offer took over.
bool SceneLoaderBase::TrySetPreviousSceneName(const std::string& scene) {
  if (offers_list) {
    for (const auto& offer : *offers_list) {
      const std::optional<std::string> own = offer->OfferScene();
      if (own && *own == scene)
        return false;
    }
  }
  previous_scene = scene;
  return true;
}

// ---------------------------------------------------------------------------------------------
// Loadable work

void SceneLoaderBase::AddLoadable(std::shared_ptr<ILoadable> loadable) {
  // The identifier decides what counts as a duplicate: the entry already listed stays, even when
  // it is done, and the new object is dropped.
  if (!loadable)
    return;
  const std::string id = loadable->identifier();
  for (const auto& listed : loaddable_list) {
    try {
      if (listed->identifier() == id)
        return;
    } catch (const std::exception& e) {
      Utils::LogException(e, "Loadable");
    }
  }
  loaddable_list.push_back(std::move(loadable));
}

void SceneLoaderBase::RemoveLoadable(const std::shared_ptr<ILoadable>& loadable) {
  if (!loadable || loadable->isDone())
    return;
  // Goes by identifier, so the entry disposed is the listed one with that name, whichever object
  // was passed.
  RemoveLoadable(loadable->identifier());
}

void SceneLoaderBase::RemoveLoadable(const std::string& identifier) {
  if (identifier.empty())
    return;
  for (auto it = loaddable_list.begin(); it != loaddable_list.end(); ++it) {
    if ((*it)->identifier() != identifier)
      continue;
    // A failing Dispose is logged and does not keep the entry in the list. Only the first match is
    // handled, and the return keeps the erased iterator from being used again.
    try {
      (*it)->Dispose();
    } catch (const std::exception& e) {
      Utils::LogException(e, "Loadable");
    }
    // During a switch the runner skips it as done and clears the list itself.
    if (!IsLoadingLevel())
      loaddable_list.erase(it);
    return;
  }
}

void SceneLoaderBase::RemoveLoadableEntry(const std::shared_ptr<ILoadable>& loadable) {
  std::erase(loaddable_list, loadable);
}

// Not a pure query: when no entry is left to do, it also empties the list.
bool SceneLoaderBase::IsResourcesAreWaiting() {
  for (const auto& loadable : loaddable_list) {
    if (!loadable->isDone())
      return true;
  }
  loaddable_list.clear();
  return false;
}

// Uses message number 0, the same one LoadResourcesAction hides.
ServiceMessage* SceneLoaderBase::CreateUpdateMessage(std::string& message) {
  message = Languages::CurrentLanguage() == Languages::Russian
                ? " Пожалуйста, подождите, скачивается обновление."
                : " Please wait, the update is downloading.";
  ServiceMessage* shown = ServiceMessage::Show(message, 0);
  shown->SetPosition(engine::TextAnchor::LowerCenter)->SetAlligment(engine::TextAnchor::UpperRight);
  return shown;
}

engine::Routine SceneLoaderBase::LoadResourcesAction() {
  if (!IsResourcesAreWaiting())
    co_return;
  ServiceMessage* held = nullptr;
  std::string waiting_text;
  float shown = 0;
  size_t index = 0;
  while (true) {
    // The size is read afresh each time, so loadables added during the run are picked up, and
    // those finished or disposed meanwhile are passed over.
    while (index < loaddable_list.size() && loaddable_list[index]->isDone())
      ++index;
    if (index >= loaddable_list.size()) {
      if (held)
        ServiceMessage::Hide(0);
      loaddable_list.clear();
      co_return;
    }
    std::shared_ptr<ILoadable> loadable = loaddable_list[index];
    // Nested routines are stepped here on a stack instead of being handed to the scheduler, so
    // progress is reported and exceptions are caught at every depth.
    std::vector<engine::Routine> stack;
    stack.reserve(5);
    stack.push_back(loadable->GetEnumerator());
    while (!stack.empty()) {
      // A copy, since the push below may move the stack's storage. The loop relies on copies of a
      // routine sharing one position.
      engine::Routine top = stack.back();
      bool more = false;
      try {
        more = top.MoveNext();
      } catch (const std::exception& e) {
        // Only the routine that threw is dropped; the one that yielded it resumes at the next
        // pass.
        Utils::LogException(e, "SceneResourcesLoader");
        stack.pop_back();
        continue;
      }
      if (!more) {
        stack.pop_back();
        continue;
      }
      const float count = static_cast<float>(loaddable_list.size());
      // Each loadable gets an equal share of the bar: with two listed, the second at half gives
      // 1/2 + 0.5/2 = 0.75. The shown value moves towards that by at most deltaTime a step, so it
      // does not jump.
      const float goal = index / count + loadable->progress() / count;
      shown = engine::MoveTowards(shown, goal, static_cast<float>(engine::Time::deltaTime()));
      ChangeLoadProgress(shown);
      engine::Instruction wait = top.Current();
      if (const auto* nested = std::get_if<engine::Routine>(&wait); nested && !nested->done()) {
        stack.push_back(*nested);
        continue;
      }
      co_yield std::move(wait);
      // Read after the wait, so the text shows what arrived meanwhile. The message is created at
      // the first non-empty text and hidden once a loadable reports none.
      const std::string bytes = loadable->GetProgressBytesString();
      if (!bytes.empty()) {
        if (!held)
          held = CreateUpdateMessage(waiting_text);
        held->SetMessage(bytes + " " + waiting_text);
      } else if (held) {
        held = nullptr;
        ServiceMessage::Hide(0);
      }
    }
    co_yield nullptr;
    ++index;
  }
}

}  // namespace Kelvo::SceneManagement
