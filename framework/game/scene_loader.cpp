/*
 * Translates between Scenes values and the scene names the base loader works with: calls by value
 * go out through ToString, and names that come back go through ParseScene. It also ties the loader
 * to the ad layer, with an interstitial for simulated transitions and overrides for the two banner
 * kinds.
 */
#include "framework/game/scene_loader.h"

#include "engine/log.h"
#include "framework/ads_interop/ads_wrapper.h"

namespace Kelvo {

using SceneManagement::TransitionHandler;
using SceneManagement::TransitionMethod;

std::shared_ptr<TransitionHandler> SceneLoader::SwitchToScene(Scenes target_scene,
                                                              TransitionMethod transition_type,
                                                              float fade_duration,
                                                              engine::LoadSceneMode mode) {
  if (target_scene == Scenes::None) {
    engine::Log::Error("SceneLoader: Switch to None scene is impossible!");
    // Callers that use the returned handler must allow for null.
    return nullptr;
  }
  return SceneLoaderBase::SwitchToScene(ToString(target_scene), transition_type, fade_duration,
                                        mode);
}

Scenes SceneLoader::GetCurrentScene() {
  return ParseScene(GetCurrentSceneName());
}

Scenes SceneLoader::GetTargetScene() {
  return ParseScene(GetTargetSceneName());
}

void SceneLoader::SetTargetScene(Scenes scene) {
  SceneLoaderBase::SetTargetScene(ToString(scene));
}

std::shared_ptr<TransitionHandler> SceneLoader::SimulateTransition(
    engine::Callback<void()> on_screen_obscured, bool show_ads, float override_duration) {
  // Captures nothing, so one callback built on the first call serves all later transitions.
  static const engine::Callback<void()> show_action =
      engine::Callback<void()>::FromLambda([] { ADS::AdsServices::ShowInterstitial(); });
  return SceneLoaderBase::SimulateTransition(std::move(on_screen_obscured),
                                             show_ads ? show_action : engine::Callback<void()>(),
                                             override_duration);
}

void SceneLoader::OverrideBannerSettings(std::optional<bool> visible, ADS::AdPosition pos,
                                         std::optional<ADS::AdSize> size) {
  // Both the wrapper and its banner lifecycle may be absent; the override is then dropped, not
  // kept for later.
  if (ADS::AdsServices::wrapper) {
    if (ADS::IBannerLifecycle* banner = ADS::AdsServices::wrapper->small_banner_lifecycle()) {
      banner->OverrideSettings(visible, pos, size);
    }
  }
}

void SceneLoader::OverrideNativeSettings(std::optional<bool> visible, ADS::AdPosition pos,
                                         std::optional<ADS::AdSize> size) {
  if (ADS::AdsServices::wrapper) {
    if (ADS::IBannerLifecycle* banner = ADS::AdsServices::wrapper->native_banner_lifecycle()) {
      banner->OverrideSettings(visible, pos, size);
    }
  }
}

// A name with no Scenes value arrives as None, so leaving the boot scene for the main menu raises
// (None, MainMenu).
void SceneLoader::SceneLoadedReady(const std::string& last, const std::string& next) {
  OnSceneLoaded.Invoke(ParseScene(last), ParseScene(next));
}

}  // namespace Kelvo
