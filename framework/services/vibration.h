// The game's vibration switch: whether the game may vibrate, and the vibration call itself.
//
// Every launch starts enabled; the saved "vibroEnabled" is written for the player's choice but
// not read back. Vibrate does not ask the switch: the caller decides with IsEnabled.
//
//   if (Kelvo::Vibration::IsEnabled()) Kelvo::Vibration::Vibrate(200);
//   Kelvo::Vibration::SetEnabled(false, /*save_settings=*/true);  // "vibroEnabled" = 0
#pragma once

#include <cstdint>

#include "engine/objects/game_static.h"
#include "engine/platform.h"

namespace Kelvo {

class Vibration {
 public:
  Vibration() = delete;

  // 1 when enabled, 0 when disabled.
  static inline engine::GameStatic<int> valid_state = 1;

  // With `save_settings`, stores "vibroEnabled" and queues one save of the preferences store.
  static void SetEnabled(bool enabled, bool save_settings = false);
  static bool IsEnabled() { return valid_state == 1; }
  // Only Android phones vibrate.
  static bool IsAllowPlatform(engine::Platform platform) {
    return platform == engine::Platform::Android;
  }
  static void Vibrate(int64_t milliseconds);
};

}  // namespace Kelvo
