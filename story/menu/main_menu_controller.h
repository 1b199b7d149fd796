// The main menu's controller. For now it holds only what a level's photo hands to the next menu
// start: whether to fly the new photo into the album, and which level it shows. The photo sets
// both one second before it switches to "MainMenu"; the menu's photo return consumes them.
//
//   Bomsel::MainMenuController::sIsReturnPhotoNeed = true;
//   Bomsel::MainMenuController::sScenePhotoName = "Scene5";
#pragma once

#include <string>

#include "engine/component.h"

namespace Bomsel {

class MainMenuController : public engine::Component {
 public:
  // The next menu start plays the photo's flight into the album.
  static inline bool sIsReturnPhotoNeed = false;
  // The map name of the level just photographed.
  static inline std::string sScenePhotoName;
};

}  // namespace Bomsel
