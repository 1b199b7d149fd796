// The framework's start-up hook for the tweening package: its defaults, and tying every tween to
// the game pause (paused tweens are played again when the pause ends).
#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/callback.h"
#include "engine/objects/game_static.h"

namespace Kelvo {

class TweenInit {
 public:
  // Start-up hook (after the first scene): no recycling, default safe mode, verbose log,
  // capacity 200 tweens and 10 sequences, then follows the game pause.
  static void InitDefault();
  // Pausing stores every paused tween; resuming plays the stored ones again.
  static void OnPause(bool paused);

  static engine::GameStatic<std::vector<engine::Tween>> paused_tweens;

 private:
  static const engine::Callback<void(bool)>& PauseHandler();
};

}  // namespace Kelvo
