// The game-side scene loader: the scene loader's switches by `Scenes` value.
//
//   SceneLoader::SwitchToScene(Scenes::Scene5, TransitionMethod::Default, -1,
//                              engine::LoadSceneMode::Single);
#pragma once

#include <memory>
#include <optional>

#include "engine/objects/game_static.h"
#include "framework/ads_interop/ad_types.h"
#include "framework/game/scenes.h"
#include "framework/scene_management/scene_loader_base.h"
#include "framework/scene_management/transition_handler.h"

namespace Kelvo {

class SceneLoader : public SceneManagement::SceneLoaderBase {
 public:
  using OnSceneLoadedDelegate = void(Scenes from, Scenes to);

  // None is refused with "SceneLoader: Switch to None scene is impossible!".
  static std::shared_ptr<SceneManagement::TransitionHandler> SwitchToScene(
      Scenes target_scene, SceneManagement::TransitionMethod transition_type, float fade_duration,
      engine::LoadSceneMode scene_load_mode);
  // The active scene as a value (None for scenes that are not values, like the boot scene).
  static Scenes GetCurrentScene();
  static Scenes GetTargetScene();
  static void SetTargetScene(Scenes scene);
  // A fade out and in without a scene change; with `show_ads` the dark phase asks for the paced
  // interstitial and the fade back waits for its close.
  static std::shared_ptr<SceneManagement::TransitionHandler> SimulateTransition(
      engine::Callback<void()> on_screen_obscured, bool show_ads, float override_duration);
  // One-shot overrides for the next scene's banners; nothing while the ads wrapper has no banner
  // lifecycle.
  static void OverrideBannerSettings(std::optional<bool> visible, ADS::AdPosition pos,
                                     std::optional<ADS::AdSize> size);
  static void OverrideNativeSettings(std::optional<bool> visible, ADS::AdPosition pos,
                                     std::optional<ADS::AdSize> size);
  // The handler for a change of the active scene: raises OnSceneLoaded with both as values.
  static void SceneLoadedReady(const std::string& last, const std::string& next);

  static inline engine::GameStatic<SafeEvent<OnSceneLoadedDelegate>> OnSceneLoaded;
};

}  // namespace Kelvo
