// A food of the lunch tray's buffet: a source food of the scene or a copy a table put out, with
// where it stands (on its table, on the tray, in the opened tray view, in the menu book or on the
// wanted strip, bouncing off the tray), its home spot and sprite sorting, and its glow.
//
// A wanted food glows on its table: from 0.7 s after its start, every 0.7 s, its "Helper" child
// plays "FoodHelper" while the food stands on a table and "HelperNone" while the tray holds it.
// A food that is not wanted ends its loop at the first tick, and so never glows.
//
//   GameObject* copy = engine::Instantiate(*source, spot->position(), {}, spot);
//   copy->GetComponent<Scene8_Food>()->currentState = FoodState::onPodnos;
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/objects/cloneable.h"
#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"
#include "engine/time/routine.h"

namespace Bomsel {

enum class FoodState { none = 0, onPodnos = 1, onTablica = 2, onHeader = 3, onFullBusy = 4 };

class Scene8_Food : public engine::Cloneable<Scene8_Food> {
 public:
  static constexpr double kHintPeriod = 0.7;

  // Set in the scene; nothing reads it.
  int foodId = 0;
  FoodState currentState = FoodState::none;
  // The home spot: the parent at start (a table spot), none for a display copy.
  engine::Handle<engine::Transform> defaultPosition;
  bool busyMove = false;
  int defaultOrderInLayer = 0;
  std::string defaulsSortingLayer = "Default";
  engine::Handle<engine::Animator> animHelper;
  bool controlIsHard = false;
  bool isThisWantedFood = false;
  // The tray's movement of this food under way; a new one stops it first.
  engine::RoutineHandle curMover;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine HintLoop();
};

}  // namespace Bomsel
