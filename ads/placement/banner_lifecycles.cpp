#include "ads/placement/banner_lifecycles.h"

#include "ads/interop/manager_google.h"
#include "framework/game/scenes.h"
#include "framework/scene_management/service_fade.h"
#include "framework/startup/awake_static.h"

namespace Kelvo::ADS {

SmallBannerLifecycle::SmallBannerLifecycle() {
  for (Scenes scene : {Scenes::MainMenu, Scenes::RateMeScene, Scenes::HomeADSBox})
    not_allowed_scenes.insert(ToString(scene));
}

void SmallBannerLifecycle::StaticAwake() {
  AwakeStatic::Done(typeid(SmallBannerLifecycle));
  const auto lifecycle = Core::MakeBannerLifecycle<SmallBannerLifecycle>();
  // Already a receiver when it registered (the list holds it once); a lifecycle that found the
  // wrapper's slot taken is equal to the one listed, so it is not added.
  if (ManagerGoogle::small_banner_lifecycle == lifecycle)
    ServiceFade::AddReceiver(lifecycle.get());
}

bool SmallBannerLifecycle::IsVisibleOnScene(const std::string& scene_name) {
  if (not_allowed_scenes.contains(scene_name))
    return false;
  return SmallBannerAdLifecycle::IsVisibleOnScene(scene_name);
}

}  // namespace Kelvo::ADS
