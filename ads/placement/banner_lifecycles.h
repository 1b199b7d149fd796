// The game's banner lifecycles: the small banner stays off the menu, the rate-me scene and the
// home ad box, and is made at start-up; the native one adds nothing and nothing makes it.
//
//   SmallBannerLifecycle::StaticAwake();   // start-up hook, after the first scene
//   SmallBannerLifecycle().IsVisibleOnScene("MainMenu");   // false
#pragma once

#include <set>
#include <string>

#include "ads/placement/base_banner_lifecycle.h"

namespace Kelvo::ADS {

class SmallBannerLifecycle : public Core::SmallBannerAdLifecycle {
 public:
  SmallBannerLifecycle();
  // Start-up hook: makes the game's small banner lifecycle (the first of its kind registers).
  static void StaticAwake();
  bool IsVisibleOnScene(const std::string& scene_name) override;

  std::set<std::string> not_allowed_scenes;
};

class NativeBannerLifecycle : public Core::NativeBannerAdLifecycle {};

}  // namespace Kelvo::ADS
