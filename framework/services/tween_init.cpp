/*
 * Sets the tween manager's defaults and subscribes to the pause event, whose handler hands the
 * tweens stopped by a pause to the next resume through paused_tweens.
 */
#include "framework/services/tween_init.h"

#include "engine/animation/tween.h"
#include "framework/services/pause_manager.h"
#include "framework/startup/awake_static.h"

namespace Kelvo {

engine::GameStatic<std::vector<engine::Tween>> TweenInit::paused_tweens;

void TweenInit::InitDefault() {
  AwakeStatic::Done(typeid(TweenInit));
  engine::TweenManager& tweens = engine::TweenManager::Current();
  tweens.Init(/*recycle_all=*/false, engine::TweenManager::kDefaultSafeMode,
              engine::LogBehaviour::Verbose);
  tweens.SetCapacity(200, 10);
  PauseManager::OnPause() += PauseHandler();
}

const engine::Callback<void(bool)>& TweenInit::PauseHandler() {
  // Built once, so each call gives the same callback object.
  static const engine::Callback<void(bool)> handler(&TweenInit::OnPause);
  return handler;
}

void TweenInit::OnPause(bool paused) {
  engine::TweenManager& tweens = engine::TweenManager::Current();
  if (paused) {
    tweens.PauseAll();
    // Read after PauseAll, so the list includes the tweens that call has just stopped.
    paused_tweens = tweens.PausedTweens();
    return;
  }
  if (paused_tweens.empty())
    return;
  for (const auto& tween : paused_tweens)
    tweens.Play(tween);
  // Emptied so that a second resume without a pause between replays nothing.
  paused_tweens.clear();
}

}  // namespace Kelvo
