/*
 * Runs a scene switch as a chain of callbacks and routines. Begin queues PrepareTransition, which
 * darkens the screen; the dark-screen step then raises the obscured event and, in the handlers
 * that change scenes, walks the offers. ContinueSwitchSceneAfterAd starts LoadAction, the second
 * half, which loads, lights the screen and reports completion to SceneLoaderBase. Each queued
 * lambda and each routine holds a shared_ptr to its handler, so the handler lives until its last
 * step has run.
 */
#include "framework/scene_management/transition_handler.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/objects/scene.h"
#include "framework/scene_management/scene_loader_base.h"
#include "framework/scene_management/service_fade.h"
#include "framework/services/coroutine_handler.h"
#include "framework/services/next_frame_call.h"
#include "framework/services/utils.h"
#include "framework/settings/kelvo_settings.h"

namespace Kelvo::SceneManagement {
namespace {

engine::SceneManager& Scenes() {
  return engine::SceneManager::Current();
}

bool IsTargetActive(const std::string& target) {
  return SceneLoaderBase::IsSceneActive(target);
}

// The scene a switch to `target` loads: the target, else the first scene (in both load modes,
// so a missing target never leaves the screen dark); empty when neither is in the build list.
std::string SceneToLoad(const std::string& target) {
  if (Scenes().CanLoad(target))
    return target;
  const std::string first = SceneLoaderBase::first_scene();
  return Scenes().CanLoad(first) ? first : std::string();
}

// Loads the switch's target (or the first scene when the target is not in the build list) and
// waits until it is the active scene; `progress` maps the engine's load progress to the value
// reported. When neither scene can be loaded it logs why and ends at once, so the switch lights
// the screen again over the scene that is there instead of waiting in the dark for ever.
engine::Routine LoadTargetAndWait(engine::LoadSceneMode mode, float (*progress)(float)) {
  std::string target = SceneLoaderBase::GetTargetSceneName();
  // From here on the code waits for this scene and not for the target: after a fallback to the
  // first scene, the target would never become active and the wait would not end.
  const std::string scene = SceneToLoad(target);
  if (scene.empty()) {
    SceneLoaderBase::ChangeLoadProgress(1);
    engine::Log::Error("SceneLoader: neither " + target + " nor the first scene " +
                       SceneLoaderBase::first_scene() +
                       " can be loaded; the switch ends in the current scene.");
    co_return;
  }
  if (SceneLoaderBase::async_load()) {
    std::shared_ptr<engine::AsyncOperation> operation = Scenes().LoadSceneAsync(scene, mode);
    while (!operation->isDone()) {
      SceneLoaderBase::ChangeLoadProgress(progress(operation->progress()));
      co_yield nullptr;
    }
    SceneLoaderBase::ChangeLoadProgress(1);
  } else {
    SceneLoaderBase::ChangeLoadProgress(1);
    Scenes().RequestLoad(scene, mode);
  }
  // Both load modes wait here, one frame at a time, because neither a finished operation nor a
  // bare request is taken as proof that the scene is active.
  while (!IsTargetActive(scene))
    co_yield nullptr;
}

}  // namespace

TransitionHandler::TransitionHandler(float duration) {
  // Only a negative value selects the settings, as the -1 from TransitionViaEmpty does; 0 is kept
  // as given.
  if (duration < 0)
    duration = SceneLoaderBase::transition_duration();
  fade_out_duration = duration;
  fade_in_duration = duration;
}

void TransitionHandler::Begin() {
  // The handler must already be owned by a shared_ptr, otherwise shared_from_this throws
  // std::bad_weak_ptr. The captured copy keeps it alive until the queue runs.
  std::shared_ptr<TransitionHandler> self = shared_from_this();
  NextFrameCall::Add(engine::Callback<void()>::FromLambda([self] { self->PrepareTransition(); }));
}

void TransitionHandler::ScreenObscured() {
  if (allow_screen_obscured_event)
    SceneLoaderBase::ScreenObscured();
}

void TransitionHandler::CheckAllOffers() {
  // The name is read once, so the offers and the record of the previous scene refer to the same
  // scene.
  const std::string current = SceneLoaderBase::GetCurrentSceneName();
  SceneLoaderBase::CheckAllOffers(current);
  SceneLoaderBase::TrySetPreviousSceneName(current);
}

void TransitionHandler::ContinueSwitchSceneAfterAd() {
  if (!need_start_load)
    return;
  // Cleared before the routine starts, so a repeated call, even one made during the start, cannot
  // load twice.
  need_start_load = false;
  loadAction = CoroutineHandler::Start(LoadAction(), /*bindOnScene=*/false);
}

// ---------------------------------------------------------------------------------------------
// TransitionHandlerMain

TransitionHandlerMain::TransitionHandlerMain(float duration, TransitionMethod type,
                                             engine::LoadSceneMode mode)
    : TransitionHandler(duration),
      transition_type(type == TransitionMethod::Default ? SceneLoaderBase::transition_method()
                                                        : type),
      scene_load_mode(mode) {}

void TransitionHandlerMain::PrepareTransition() {
  // A plain cut has no fade to send the notice to the receivers, so it is sent by hand; Load sends
  // the matching one at the end.
  if (transition_type == TransitionMethod::None) {
    ServiceFade::CallEventBeganToGetDark();
    ScreenObscured();
    CheckAllOffers();
    return;
  }
  auto self = std::static_pointer_cast<TransitionHandlerMain>(shared_from_this());
  ServiceFade::FadeScreen(1, fade_in_duration,
                          engine::Callback<void()>::FromLambda([self] { self->ChangeScene(); }),
                          fade_color);
}

void TransitionHandlerMain::ChangeScene() {
  ScreenObscured();
  CheckAllOffers();
}

// Load is static and takes the pointer by value so that the coroutine frame owns a copy of it. A
// member coroutine would hold only a bare this across its suspensions.
engine::Routine TransitionHandlerMain::LoadAction() {
  return Load(std::static_pointer_cast<TransitionHandlerMain>(shared_from_this()));
}

engine::Routine TransitionHandlerMain::Load(std::shared_ptr<TransitionHandlerMain> self) {
  // The loading indicator and the pending resource work belong to Tween alone; a None switch skips
  // both, even with handle_loadables set.
  const bool tween = self->transition_type == TransitionMethod::Tween;
  const bool none = self->transition_type == TransitionMethod::None;
  if (tween && self->visible_loading_ui)
    ServiceFade::ShowLoadingUI();
  SceneLoaderBase::ChangeLoadProgress(0.01f);
  if (tween && self->handle_loadables)
    co_yield SceneLoaderBase::LoadResourcesAction();

  // Load progress is reported 0.1 ahead and capped: 0.5 becomes 0.6, and 0.9 or more becomes 1.
  co_yield LoadTargetAndWait(self->scene_load_mode,
                             [](float p) { return std::min(p + 0.1f, 1.0f); });

  if (none) {
    ServiceFade::CallEventBecameFullyVisible();
  } else {
    if (self->visible_loading_ui && tween)
      ServiceFade::HideLoadingUI();
    // The fade is started but not awaited, so the switch can count as complete while the screen is
    // still lighting up.
    ServiceFade::FadeScreen(0, self->fade_out_duration, {}, self->fade_color);
  }
  SceneLoaderBase::CompleteTransition();
}

// ---------------------------------------------------------------------------------------------
// TransitionViaEmpty

TransitionViaEmpty::TransitionViaEmpty() : TransitionHandler(-1) {}

void TransitionViaEmpty::PrepareTransition() {
  auto self = std::static_pointer_cast<TransitionViaEmpty>(shared_from_this());
  ServiceFade::FadeScreen(1, fade_in_duration,
                          engine::Callback<void()>::FromLambda([self] { self->SceneFaded(); }),
                          fade_color);
}

// Runs once the screen is dark. The offers are not walked here but in LoadEmptyScene, after the
// old scene has been unloaded.
void TransitionViaEmpty::SceneFaded() {
  ScreenObscured();
  CoroutineHandler::Start(
      LoadEmptyScene(std::static_pointer_cast<TransitionViaEmpty>(shared_from_this())), false);
}

engine::Routine TransitionViaEmpty::LoadEmptyScene(std::shared_ptr<TransitionViaEmpty> self) {
  if (self->visible_loading_ui)
    ServiceFade::ShowLoadingUI();
  SceneLoaderBase::ChangeLoadProgress(0.01f);
  // Stored now because the offers and the previous-scene record need the name after the scene
  // itself is gone.
  self->current_scene = SceneLoaderBase::GetCurrentSceneName();
  // The empty scene is created before the unload, so a scene remains when the current one goes.
  Scenes().CreateScene(SceneLoaderBase::none_scene);
  std::shared_ptr<engine::AsyncOperation> unload =
      Scenes().UnloadSceneAsync(Scenes().GetSceneByName(self->current_scene));
  // A null operation skips the wait. Unloading fills the first half of the progress: 0.8 is
  // reported as 0.4.
  while (unload && !unload->isDone()) {
    SceneLoaderBase::ChangeLoadProgress(unload->progress() * 0.5f);
    co_yield nullptr;
  }
  if (SceneLoaderBase::CheckAllOffers(self->current_scene) == OfferReply::ShowWithAds) {
    ServiceFade::SetAlpha(0);  // the advertisement is seen over the empty scene
  }
  SceneLoaderBase::TrySetPreviousSceneName(self->current_scene);
}

engine::Routine TransitionViaEmpty::LoadAction() {
  return Load(std::static_pointer_cast<TransitionViaEmpty>(shared_from_this()));
}

engine::Routine TransitionViaEmpty::Load(std::shared_ptr<TransitionViaEmpty> self) {
  // Covers the screen again, since LoadEmptyScene may have cleared it for an advertisement.
  ServiceFade::SetAlpha(1);
  if (self->handle_loadables)
    co_yield SceneLoaderBase::LoadResourcesAction();
  // Loading carries on above the unload's half: 0 is reported as 0.6, 0.5 as 0.85, and 0.8 or more
  // as 1.
  co_yield LoadTargetAndWait(engine::LoadSceneMode::Single,
                             [](float p) { return std::min(0.6f + 0.5f * p, 1.0f); });
  if (self->visible_loading_ui)
    ServiceFade::HideLoadingUI();
  ServiceFade::FadeScreen(0, self->fade_out_duration);
  SceneLoaderBase::CompleteTransition();
}

// ---------------------------------------------------------------------------------------------
// SimulationTransitionHandler

SimulationTransitionHandler::SimulationTransitionHandler(engine::Callback<void()> changed,
                                                         engine::Callback<void()> ads,
                                                         float override_duration)
    : TransitionHandler(override_duration),
      show_ads(std::move(ads)),
      screen_changed(std::move(changed)) {
  // Replaces the base default of true. The field is public, so a caller can still turn the
  // indicator on before the load step, and Load handles that case.
  visible_loading_ui = false;
  handle_loadables = true;
  fade_color = engine::Color::Black();
}

void SimulationTransitionHandler::PrepareTransition() {
  auto self = std::static_pointer_cast<SimulationTransitionHandler>(shared_from_this());
  ServiceFade::FadeScreen(
      1, fade_in_duration,
      engine::Callback<void()>::FromLambda([self] { self->ScreenGotObscured(); }), fade_color);
}

void SimulationTransitionHandler::ScreenGotObscured() {
  ScreenObscured();
  // With show_ads set, need_start_load stays true and the screen stays dark until
  // ContinueSwitchSceneAfterAd is called; without it the load step starts at once.
  if (show_ads) {
    show_ads();  // held until an ad-closed event continues the switch
  } else {
    ContinueSwitchSceneAfterAd();
  }
}

engine::Routine SimulationTransitionHandler::LoadAction() {
  return Load(std::static_pointer_cast<SimulationTransitionHandler>(shared_from_this()));
}

engine::Routine SimulationTransitionHandler::Load(
    std::shared_ptr<SimulationTransitionHandler> self) {
  // Remembers whether this routine showed the indicator, so that it hides only what it showed,
  // even if visible_loading_ui changes during the wait.
  bool shown = false;
  if (self->handle_loadables && SceneLoaderBase::IsResourcesAreWaiting()) {
    if (self->visible_loading_ui) {
      ServiceFade::ShowLoadingUI();
      shown = true;
    }
    co_yield SceneLoaderBase::LoadResourcesAction();
  }
  // Completion comes before screen_changed, so the callback runs when the switch has already been
  // reported as finished.
  SceneLoaderBase::CompleteTransition();
  if (shown)
    ServiceFade::HideLoadingUI();
  ServiceFade::FadeScreen(0, self->fade_out_duration, {}, engine::Color::Black());
  if (self->screen_changed) {
    // A std::exception from the callback is logged and goes no further; by then the switch is
    // complete and the fade back has been started.
    try {
      self->screen_changed();
    } catch (const std::exception& e) {
      Utils::LogException(e, "SceneLoader: OnScreenChanged Error:");
    }
  }
}

}  // namespace Kelvo::SceneManagement
