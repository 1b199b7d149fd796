// The level's scene controller: it starts a normal match as the scene opens and, once a side
// has five points, ends the level: the fireworks, then the level's photo, which unlocks the next
// level whoever won and returns to the main menu. The key F gives the family a point without
// showing it (a development shortcut).
#pragma once

#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/time/routine.h"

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
