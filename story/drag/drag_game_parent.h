// A drop target of a drag-and-drop game (story/drag/drag_game.h): it takes the pieces whose
// number equals its own.
//
//   slot->AddComponent<engine::BoxCollider2D>();
//   slot->AddComponent<Bomsel::DragGame_Parent>()->number = 3;
#pragma once

#include "engine/objects/component.h"

namespace Bomsel {

class DragGame_Parent : public engine::Component {
 public:
  // The number of the pieces that belong here (a scene setting).
  int number = 0;
};

}  // namespace Bomsel
