// The one place through which the game changes scenes.
//
// A switch request is accepted or refused here; an accepted one gets a transition handler that
// fades out, has the loader walk the scene offers, runs pending loadable work, loads the target
// and fades back in. At boot, in "InitScene", the loader shows the splash scenes and then opens
// the first scene. All state is static; nothing is ever instantiated.
//
//   SceneLoaderBase::SwitchToScene("MainMenu", TransitionMethod::Default, -1,
//                                  engine::LoadSceneMode::Single);
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/game_static.h"
#include "engine/objects/scene.h"
#include "engine/time/routine.h"
#include "framework/scene_management/loadable.h"
#include "framework/scene_management/scene_offer.h"
#include "framework/scene_management/transition_method.h"
#include "framework/services/safe_event.h"

namespace Kelvo {
class ServiceMessage;
}

namespace Kelvo::SceneManagement {

class TransitionHandler;

class SceneLoaderBase {
 public:
  static constexpr const char* zero_scene = "InitScene";
  static constexpr const char* none_scene = "None";

  // Start-up hook (after the first scene): the ad-closed subscriptions and, in the boot scene,
  // the splash sequence.
  static void StaticAwake();

  // Requests a switch. Answers the new handler; the running one while a switch is under way; null
  // for an empty name or "None".
  static std::shared_ptr<TransitionHandler> SwitchToScene(const std::string& target_scene,
                                                          TransitionMethod transition_type,
                                                          float fade_duration,
                                                          engine::LoadSceneMode scene_load_mode);
  // A switch that first unloads the current scene into an empty one.
  static std::shared_ptr<TransitionHandler> SwitchViaEmpty(const std::string& target_scene);
  // Fades out and in without changing the scene.
  static std::shared_ptr<TransitionHandler> SimulateTransition(
      engine::Callback<void()> on_screen_obscured, engine::Callback<void()> show_ads,
      float override_duration);
  static std::shared_ptr<TransitionHandler> ApplyTransition(
      std::shared_ptr<TransitionHandler> handler);

  // A switch is under way.
  static bool IsLoadingLevel() { return transition_handler != nullptr; }
  // Lets a switch held for an advertisement go on to its load (at most once per switch).
  static void ContinueSwitchSceneAfterAd();
  static void ScreenObscured();
  static void ChangeLoadProgress(float percent);
  static void CompleteTransition();

  static std::string GetTargetSceneName();
  static void SetTargetScene(const std::string& scene);
  static std::optional<std::string> GetSuspendedSceneName() { return suspended_scene; }
  static std::string GetPreviousSceneName() { return previous_scene; }
  static std::string GetCurrentSceneName();
  static std::string GetStringCurrentScene() { return GetCurrentSceneName(); }
  static std::shared_ptr<TransitionHandler> GetTransitionHandler() { return transition_handler; }
  // The active scene has this name (ignoring case), or it is the boot scene and the name is
  // "None".
  static bool IsSceneActive(const std::string& scene_name);
  static bool IsSceneLoaded(const std::string&) { return false; }

  // Settings pass-throughs.
  static bool async_load();
  static std::vector<std::string> splash_scenes();
  static std::string first_scene();
  static float splash_duration();
  static float transition_duration();
  static TransitionMethod transition_method();

  // Scene offers.
  using OfferFactory = std::shared_ptr<ISceneOffer> (*)();
  // The offer classes the loader creates by itself when it builds its list.
  static void RegisterOfferType(std::string full_name, OfferFactory factory);
  static void InitializeSceneOffers();
  static void AddOffer(std::shared_ptr<ISceneOffer> offer);
  static void RemoveOffer(const std::shared_ptr<ISceneOffer>& offer);
  template <class T>
  static void RemoveOffers() {
    if (!offers_list)
      return;
    for (size_t i = offers_list->size(); i-- > 0;) {
      if (dynamic_cast<T*>((*offers_list)[i].get()))
        offers_list->erase(offers_list->begin() + i);
    }
  }
  template <class T>
  static std::shared_ptr<T> FindOffer() {
    if (!offers_list)
      InitializeSceneOffers();
    for (const auto& offer : *offers_list) {
      if (auto typed = std::dynamic_pointer_cast<T>(offer))
        return typed;
    }
    return nullptr;
  }
  static OfferReply CheckAllOffers(const std::string& current_scene);
  static bool TrySetPreviousSceneName(const std::string& scene);
  static bool SortByPriority(const std::shared_ptr<ISceneOffer>& x,
                             const std::shared_ptr<ISceneOffer>& y);

  // Loadable work.
  static void AddLoadable(std::shared_ptr<ILoadable> loadable);
  static void RemoveLoadable(const std::shared_ptr<ILoadable>& loadable);
  static void RemoveLoadable(const std::string& identifier);
  // Takes the entry out of the list without marking it done.
  static void RemoveLoadableEntry(const std::shared_ptr<ILoadable>& loadable);
  template <class T>
  static std::shared_ptr<T> FindLoadable() {
    for (const auto& loadable : loaddable_list) {
      if (auto typed = std::dynamic_pointer_cast<T>(loadable))
        return typed;
    }
    return nullptr;
  }
  static bool IsResourcesAreWaiting();
  // Runs the listed loadables one after another with their progress and waiting message.
  static engine::Routine LoadResourcesAction();
  // Shows the waiting message for a download; `message` receives its text.
  static ServiceMessage* CreateUpdateMessage(std::string& message);

  // Subscribed by the audio service; raised once a switch has darkened the screen.
  static inline engine::GameStatic<SafeEvent<void()>> OnScreenObscured;
  // Load progress from 0 to 1; each subscriber's failure is logged on its own.
  static inline engine::GameStatic<SafeEvent<void(float)>> OnLoadProgressChange{
      "SceneLoader: OnLoadProgressChange Error:"};

  static inline engine::GameStatic<std::shared_ptr<TransitionHandler>> transition_handler;
  static inline engine::GameStatic<std::optional<std::string>> suspended_scene;
  static inline engine::GameStatic<std::string> previous_scene{"None"};
  static inline engine::GameStatic<std::optional<std::vector<std::shared_ptr<ISceneOffer>>>>
      offers_list;
  static inline engine::GameStatic<std::vector<std::shared_ptr<ILoadable>>> loaddable_list;

 private:
  static engine::Routine SplashRoutine();
  // The scene a switch goes to; the settings' first scene until one is asked for.
  static std::string& target_scene_storage();
  static inline engine::GameStatic<std::optional<std::string>> target_scene_;
  struct OfferType {
    std::string full_name;
    OfferFactory factory;
  };
  static inline engine::GameStatic<std::vector<OfferType>> offer_types_;
};

}  // namespace Kelvo::SceneManagement
