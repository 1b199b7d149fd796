#include "content/scene_layouts.h"

#include "content/car_ride_drive_layout.h"
#include "content/car_ride_first_page_layout.h"
#include "framework/game/scenes.h"

namespace content {

void RegisterSceneLayouts(engine::SceneManager& scenes) {
  // The boot scene holds nothing: the framework's start-up hooks do the work of starting up.
  scenes.Register(kBootScene, 0, nullptr);
  scenes.Register(kCarRideFirstPage, 1, BuildCarRideFirstPage);
  scenes.Register(kCarRideDrive, 2, BuildCarRideDrive);
  int position = 3;
  for (int i = static_cast<int>(Kelvo::Scenes::MainMenu); i < Kelvo::kScenesCount; ++i) {
    scenes.Register(Kelvo::ToString(static_cast<Kelvo::Scenes>(i)), position++, nullptr);
  }
}

}  // namespace content
