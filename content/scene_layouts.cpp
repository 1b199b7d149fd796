#include "content/scene_layouts.h"

#include <cstddef>
#include <iterator>

#include "content/car_ride_drive_layout.h"
#include "content/car_ride_first_page_layout.h"
#include "content/edition_ads_layout.h"
#include "content/main_menu_layout.h"
#include "content/rate_me_scene_layout.h"
#include "content/scene10_layout.h"
#include "content/scene11_layout.h"
#include "content/scene11_valley_ball_layout.h"
#include "content/scene12_layout.h"
#include "content/scene1_layout.h"
#include "content/scene2_layout.h"
#include "content/scene3_layout.h"
#include "content/scene3_lift_layout.h"
#include "content/scene4_layout.h"
#include "content/scene5_layout.h"
#include "content/scene6_layout.h"
#include "content/scene7_layout.h"
#include "content/scene8_layout.h"
#include "framework/game/scenes.h"

namespace content {
namespace {

using Kelvo::Scenes;
using Layout = void (*)(engine::Scene&);

struct Row {
  Scenes scene;
  // None: an empty placeholder scene, which a later stage of the game fills.
  Layout layout;
};

// One row for every scene of the game's list from the main menu on, in the list's order; the
// build positions follow from 3.
constexpr Row kRows[] = {
    {Scenes::MainMenu, BuildMainMenu},
    {Scenes::RateMeScene, BuildRateMeScene},
    {Scenes::HomeADSBox, nullptr},
    {Scenes::Scene1, BuildScene1},
    {Scenes::Scene1_End, BuildScene1End},
    {Scenes::Scene2, BuildScene2},
    {Scenes::Scene2_End, BuildScene2End},
    {Scenes::Scene3, BuildScene3},
    {Scenes::Scene3Lift, BuildScene3Lift},
    {Scenes::Scene4, BuildScene4},
    {Scenes::Scene4_End, BuildScene4End},
    {Scenes::Scene5, BuildScene5},
    {Scenes::Scene6, BuildScene6},
    {Scenes::Scene7, BuildScene7},
    {Scenes::Scene8, BuildScene8},
    {Scenes::Scene9, BuildScene9},
    {Scenes::Scene10, BuildScene10},
    {Scenes::Scene11, BuildScene11},
    {Scenes::Scene11ValleyBall, BuildScene11ValleyBall},
    {Scenes::Scene12, BuildScene12},
    {Scenes::NewAdsDemo, nullptr},
    {Scenes::NotifyTest, nullptr},
    {Scenes::PopularTestLight, nullptr},
};

constexpr int kFirstRow = static_cast<int>(Scenes::MainMenu);

constexpr bool RowsFollowTheList() {
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    if (kRows[i].scene != static_cast<Scenes>(kFirstRow + static_cast<int>(i)))
      return false;
  }
  return true;
}

static_assert(std::size(kRows) == static_cast<std::size_t>(Kelvo::kScenesCount - kFirstRow),
              "every scene of the list from MainMenu on has its row, an empty one a null layout");
static_assert(RowsFollowTheList(), "the rows stand in the scene list's order");

}  // namespace

void RegisterSceneLayouts(engine::SceneManager& scenes) {
  // The boot scene holds the edition's ad layer and its interstitial timer, which live on; the
  // framework's start-up hooks do the rest of starting up.
  scenes.Register(kBootScene, 0, [](engine::Scene&) { MakeEditionAdLayer(); });
  scenes.Register(kCarRideFirstPage, 1, BuildCarRideFirstPage);
  scenes.Register(kCarRideDrive, 2, BuildCarRideDrive);
  int position = 3;
  for (const Row& row : kRows) {
    scenes.Register(Kelvo::ToString(row.scene), position++,
                    row.layout ? engine::SceneLayout(row.layout) : engine::SceneLayout());
  }
}

}  // namespace content
