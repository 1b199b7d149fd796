// A ready-made button that opens a configured scene: a click switches to `target` through the
// scene loader, with the default transition and fade. A button that leads to the main menu
// first closes the edition's banner, when there is an ad layer, even if its switch is then
// refused because another is under way.
//
//   auto* home = button_object->AddComponent<Kelvo::SceneManagement::GoToSceneButton>();
//   home->target = Kelvo::Scenes::MainMenu;   // a scene setting
#pragma once

#include "engine/ui/pointer_events.h"
#include "framework/game/scenes.h"
#include "framework/ui/pointer_click_base.h"

namespace Kelvo::SceneManagement {

class GoToSceneButton : public PointerClickBase {
 public:
  // The scene to open (a scene setting); None is refused by the scene loader.
  Scenes target = Scenes::None;

  void Click(engine::PointerEventData& eventData) override;
};

}  // namespace Kelvo::SceneManagement
