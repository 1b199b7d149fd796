// Where the animation-event relay (OnAnimatorEvents) finds the scene controllers that own its
// moments. Each controller fills its slot when it is created, with a callback bound to itself,
// as it sets its own `instance`; a slot that was never filled, or whose controller is gone,
// does nothing. The relay never names the controllers, so they live in any later library.
//
//   void EntityController::Awake() {
//     instance = this;
//     AnimatorEventTargets::entityControllerCloudOpened = {this,
//     &EntityController::CloudTimeToShowEntity};
//   }
#pragma once

#include "engine/callback.h"
#include "engine/objects/game_object.h"
#include "engine/objects/game_static.h"

namespace Bomsel {

struct AnimatorEventTargets {
  // BookMiddlePosEvent of the main menu (MainMenuController::Instance).
  static inline engine::GameStatic<engine::Callback<void()>> mainMenuBookMiddlePos;
  // CloudTimeToShowEntity of the dress-up controller (EntityController::instance).
  static inline engine::GameStatic<engine::Callback<void()>> entityControllerCloudOpened;
  // CloudTimeToShowEntity of the ice-cream stand (Scene12::instance).
  static inline engine::GameStatic<engine::Callback<void()>> scene12CloudOpened;
  // ShowWantedFoodInMenu of the lunch tray (Scene8_Podnos::instance).
  static inline engine::GameStatic<engine::Callback<void()>> scene8PodnosMenuEnded;
  // MenuCloseEvent of the lunch-tray scene (Scene8::instance), given the menu card's object.
  static inline engine::GameStatic<engine::Callback<void(engine::GameObject&)>> scene8MenuClosed;
};

// The hotel corridor's turning table (Scene5_Door) as the relay reaches it on its own object.
class ITurnTableFace {
 public:
  virtual void ShowCurrentFace() = 0;

 protected:
  ~ITurnTableFace() = default;
};

}  // namespace Bomsel
