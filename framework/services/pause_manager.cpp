/*
 * Keeps one pause state for two sources, the player and the system. Every change goes through
 * SetPause, which updates the flags and the time scale before it raises OnPause, so subscribers
 * read the new state. The ad and application handlers pass save_state as false and do nothing
 * while game_paused is set.
 */
#include "framework/services/pause_manager.h"

#include "engine/log.h"

#include <memory>

#include "engine/time/fixed_step.h"
#include "engine/time/time.h"
#include "framework/ads_interop/ads_interop.h"
#include "framework/services/application_event_agent.h"
#include "framework/services/coroutine_handler.h"
#include "framework/startup/awake_static.h"

namespace Kelvo {
namespace {

bool FullScreenAdShown() {
  return ADS::AdsInterop::interstitial_shown || ADS::AdsInterop::rewarded_shown;
}

}  // namespace

SafeEvent<void(bool)>& PauseManager::OnPause() {
  static engine::GameStatic<SafeEvent<void(bool)>> pause_event;
  return pause_event;
}

void PauseManager::SetPause(bool pause, bool save_state) {
  if (pause == paused)
    return;
  // Set before the routine starts, because UpdateTimeScale ends at the first step that finds it
  // false.
  paused = pause;
  if (save_state)
    game_paused = pause;
  engine::Time::setTimeScale(pause ? 0 : 1);
  if (pause)
    CoroutineHandler::Start(UpdateTimeScale());
  OnPause().Invoke(pause);
}

void PauseManager::TogglePause() {
  SetPause(!IsPaused());
}

engine::Routine PauseManager::UpdateTimeScale() {
  auto fixedDelay = std::make_shared<engine::WaitForFixedUpdate>();
  while (true) {
    co_yield fixedDelay;
    if (!paused)
      co_return;
    engine::Time::setTimeScale(0);
  }
}

void PauseManager::Subscribe() {
  AwakeStatic::Done(typeid(PauseManager));
  using Action = engine::Callback<void()>;
  ADS::AdsInterop::OnInterstitialShown += Action(&PauseManager::AdShown);
  ADS::AdsInterop::OnRewardedShown += Action(&PauseManager::AdShown);
  ADS::AdsInterop::OnInterstitialClosed += Action(&PauseManager::AdClosed);
  ADS::AdsInterop::OnRewardedClosed += Action(&PauseManager::AdClosed);
  ApplicationEventAgent::AddOnPause(
      engine::Callback<void(bool)>(&PauseManager::OnApplicationPause));
}

void PauseManager::AdShown() {
  // With game_paused false, an ad sets only paused, and AdClosed lifts it; with game_paused true,
  // both handlers return and the player's pause stays.
  if (!game_paused)
    SetPause(true, false);
}

void PauseManager::AdClosed() {
  if (!game_paused)
    SetPause(false, false);
}

void PauseManager::OnApplicationPause(bool pause) {
  // Without the ad test, an application resume would restart the game beneath an ad still on
  // screen.
  if (game_paused || FullScreenAdShown())
    return;
  SetPause(pause, false);
}

void PauseManager::DebugLog(const std::string& message) {
  engine::Log::Info("PauseManager: " + message);
}

}  // namespace Kelvo
