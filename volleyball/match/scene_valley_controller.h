// The level's scene controller: it starts a normal match as the scene opens and, once a side
// has five points, ends the level: the fireworks, then the level's photo, which unlocks the next
// level whoever won and returns to the main menu. The key F gives the family a point without
// showing it (a development shortcut).
#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace volleyball {

class MenuController;

class SceneValleyController : public engine::Component {
 public:
  engine::Handle<MenuController> menuController;
  // The end sequence has started.
  bool gameoverReached = false;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Routine GameOverFinish();
};

}  // namespace volleyball
