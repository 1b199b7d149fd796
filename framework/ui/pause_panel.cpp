/*
 * Keeps a dialogue panel and the screen's sleep timeout in step with the global pause. Input only
 * changes PauseManager: Escape toggles it, a blocker click clears it and an application pause may
 * set it. The resulting event comes back through OnPause, which calls ShowPannel. OnEnable and
 * OnDisable pair the subscriptions.
 */
#include "framework/ui/pause_panel.h"

#include "engine/device.h"
#include "framework/ads_interop/ads_interop.h"
#include "framework/scene_management/scene_loader_base.h"
#include "framework/services/key_listener.h"
#include "framework/services/pause_manager.h"

namespace Kelvo {

void PausePanel::Start() {
  DialoguePanel::Start();
  sleeplessScene =
      SceneManagement::SceneLoaderBase::FindOffer<SceneManagement::SleeplessSceneBaseOffer>();
}

void PausePanel::OnEnable() {
  DialoguePanel::OnEnable();
  // A pause that began before the panel was enabled sent no event here, so the current state is
  // read directly.
  ShowPannel(PauseManager::IsPaused(), true);
  PauseManager::OnPause() += PauseHandler();
  if (show_on_esc)
    KeyListener::AddKey(engine::KeyCode::Escape, KeyHandler());
}

void PausePanel::OnDisable() {
  DialoguePanel::OnDisable();
  PauseManager::OnPause() -= PauseHandler();
  // The handler is already removed, so this resume does not come back through OnPause.
  if (PauseManager::IsPaused())
    PauseManager::SetPause(false);
  if (show_on_esc)
    KeyListener::RemoveOnKeyPressed(KeyHandler());
}

void PausePanel::KeyListener_OnKeyPressed(engine::KeyCode key) {
  if (key == engine::KeyCode::Escape)
    PauseManager::TogglePause();
}

void PausePanel::OnPause(bool pause) {
  if (!ADS::AdsInterop::interstitial_shown && !ADS::AdsInterop::rewarded_shown)
    ShowPannel(pause, true);
}

void PausePanel::OnBlockerClick() {
  PauseManager::SetPause(false);
}

void PausePanel::OnApplicationPause(bool pause) {
  if (pause && !ignore_application_pause)
    PauseManager::SetPause(true);
}

void PausePanel::ShowPannel(bool param, bool use_tween) {
  DialoguePanel::ShowPannel(param, use_tween);
  // Until Start has found the offer, or when there is none, the sleep timeout is left alone.
  if (!sleeplessScene)
    return;
  if (param) {
    engine::Screen::setSleepTimeout(SceneManagement::SleeplessSceneBaseOffer::kSleepSeconds);
  } else {
    SceneManagement::SleeplessSceneBaseOffer::SetSleepTimeout(
        sleeplessScene->IsNotSleep(SceneManagement::SceneLoaderBase::GetCurrentSceneName()));
  }
}

}  // namespace Kelvo
