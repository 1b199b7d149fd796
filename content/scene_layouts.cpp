#include "content/scene_layouts.h"

#include "content/car_ride_drive_layout.h"
#include "content/car_ride_first_page_layout.h"
#include "content/hotel_corridor_layout.h"
#include "content/lift_layout.h"
#include "content/living_room_layout.h"
#include "content/main_menu_layout.h"
#include "content/picture_book_layout.h"
#include "content/scene10_layout.h"
#include "content/scene11_layout.h"
#include "content/scene12_layout.h"
#include "content/scene1_layouts.h"
#include "content/scene2_layouts.h"
#include "content/scene7_layout.h"
#include "content/scene8_layout.h"
#include "content/volleyball_layout.h"
#include "content/walk_levels_layout.h"
#include "framework/game/scenes.h"

namespace content {
namespace {

// The layout of a scene of the game's list; a scene without one is an empty placeholder. Cases
// stand in the list's order.
engine::SceneLayout LayoutOf(Kelvo::Scenes scene) {
  switch (scene) {
    case Kelvo::Scenes::MainMenu:
      return BuildMainMenu;
    case Kelvo::Scenes::Scene1:
      return BuildScene1;
    case Kelvo::Scenes::Scene1_End:
      return [](engine::Scene& built) { BuildScene1End(built); };
    case Kelvo::Scenes::Scene2:
      return [](engine::Scene& built) { BuildScene2(built); };
    case Kelvo::Scenes::Scene2_End:
      return BuildScene2End;
    case Kelvo::Scenes::Scene3:
      return BuildScene3;
    case Kelvo::Scenes::Scene3Lift:
      return BuildScene3Lift;
    case Kelvo::Scenes::Scene4:
      return BuildScene4;
    case Kelvo::Scenes::Scene4_End:
      return BuildScene4End;
    case Kelvo::Scenes::Scene5:
      return BuildScene5;
    case Kelvo::Scenes::Scene6:
      return BuildScene6;
    case Kelvo::Scenes::Scene7:
      return BuildScene7;
    case Kelvo::Scenes::Scene8:
      return BuildScene8;
    case Kelvo::Scenes::Scene9:
      return BuildScene9;
    case Kelvo::Scenes::Scene10:
      return BuildScene10;
    case Kelvo::Scenes::Scene11:
      return BuildScene11;
    case Kelvo::Scenes::Scene12:
      return BuildScene12;
    case Kelvo::Scenes::Scene11ValleyBall:
      return BuildScene11ValleyBall;
    default:
      return nullptr;
  }
}

}  // namespace

void RegisterSceneLayouts(engine::SceneManager& scenes) {
  // The boot scene holds nothing: the framework's start-up hooks do the work of starting up.
  scenes.Register(kBootScene, 0, nullptr);
  scenes.Register(kCarRideFirstPage, 1, BuildCarRideFirstPage);
  scenes.Register(kCarRideDrive, 2, BuildCarRideDrive);
  int position = 3;
  for (int i = static_cast<int>(Kelvo::Scenes::MainMenu); i < Kelvo::kScenesCount; ++i) {
    const auto scene = static_cast<Kelvo::Scenes>(i);
    scenes.Register(Kelvo::ToString(scene), position++, LayoutOf(scene));
  }
}

}  // namespace content
