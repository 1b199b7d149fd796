/*
 * Counts taps on a scene element and, at the last one needed, swaps the running scene for the code
 * window, whose success action then builds the developer window. ShowAccessWindow passes
 * ShowWindow as a function pointer together with the name of the scene to return to, and that name
 * travels on to HiddenWindow. The static weak pointers only observe the windows; their canvases
 * own them. The banner override set for the code window is lifted when the developer window opens.
 */
#include "engagement/developer_window/hidden_information.h"

#include "engagement/developer_window/access_window.h"
#include "engagement/developer_window/hidden_window.h"
#include "engagement/developer_window/window_ads.h"
#include "engine/log.h"
#include "engine/objects/scene.h"
#include "framework/scene_management/scene_loader_base.h"
#include "framework/scene_management/service_fade.h"
#include "framework/services/coroutine_handler.h"
#include "framework/settings/kelvo_settings.h"

namespace Kelvo {
namespace {

// Lifts (no value) or sets the one-shot override of both banners' next show.
void OverrideBanners(std::optional<bool> visible) {
  for (ADS::IBannerLifecycle* banner : {WindowAds::current->small_banner_lifecycle(),
                                        WindowAds::current->native_banner_lifecycle()}) {
    if (banner)
      banner->OverrideSettings(visible, ADS::AdPosition::Undefined, std::nullopt);
  }
}

}  // namespace

void HiddenInformation::Awake() {
  PointerClickBase::Awake();
  passValue = KelvoSettings::settings().hidden_information_pass;
  // Without a code no entry opens the window, the empty one included; said once a run.
  if (passValue.empty() && !told_no_code) {
    told_no_code = true;
    engine::Log::Warning(
        "HiddenInformation: the settings give no access code (hidden_information_pass); the "
        "developer window stays shut");
  }
}

void HiddenInformation::Click(engine::PointerEventData& /*eventData*/) {
  if (!active)
    return;
  // The series ends 8 s after its first tap; the clear is never cancelled.
  if (clicksInRow == 0) {
    DelayedCallHandler::Invoke(
        this, engine::Callback<void()>(this, &HiddenInformation::ClearCountClicks), clicks_window);
  }
  ++clicksInRow;
  // Seven taps leave the count at 7 until the delayed clear zeroes it, so after a first tap at 0 s
  // a tap at 9 s counts as 1 again. The eighth tap in time zeroes the count here, before the
  // window opens.
  if (clicksInRow == clicks_to_open) {
    clicksInRow = 0;
    ShowAccessWindow();
  }
}

void HiddenInformation::ShowAccessWindow() {
  engine::SceneManager& scenes = engine::SceneManager::Current();
  engine::Scene* hidden = scenes.GetSceneByName(sceneName);
  if (!hidden)
    hidden = scenes.CreateScene(sceneName);
  ServiceFade::FadeScreen(1, 0);
  ServiceFade::ShowLoadingUI();
  const std::string current = SceneManagement::SceneLoaderBase::GetCurrentSceneName();
  // Taken before SetActiveScene, as afterwards the active scene would be the hidden one and the
  // old scene would not be unloaded.
  engine::Scene* replaced = scenes.activeScene();
  if (hidden)
    scenes.SetActiveScene(hidden);
  if (replaced && replaced != hidden)
    scenes.UnloadSceneAsync(replaced);
  auto window = std::make_shared<AccessWindow>(KelvoSettings::settings().hidden_information_pass,
                                               &HiddenInformation::ShowWindow, current, true);
  window->Keep(window);
  access_window = window;
  OverrideBanners(false);
  ServiceFade::HideLoadingUI();
  ServiceFade::FadeScreen(0, 0.5f);
}

void HiddenInformation::ShowWindow(const std::string& backToSceneName) {
  auto window = std::make_shared<HiddenWindow>(backToSceneName);
  window->Build();
  hidden_window = window;
  OverrideBanners(std::nullopt);
  ServiceFade::FadeScreen(0, 0.5f);
}

}  // namespace Kelvo
