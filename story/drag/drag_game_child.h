// A piece of a drag-and-drop game (story/drag/drag_game.h): it belongs on the target with its
// number. On its first frame it remembers its home position, its width scale and the sorting
// order and layer of every sprite under it (inactive ones included), so a carried piece can be
// lifted above the rest and put back.
//
// With `isNeedChangeSize` the piece eases its uniform scale each frame (2 x dt of the way)
// towards the size of its state: home size at rest or after a wrong drop, `size_Drag` while
// carried, `size_End` once placed.
//
//   auto* coin = go->AddComponent<Bomsel::DragGame_Child>();
//   coin->number = 1;
//   coin->objValue = 5;
//   coin->isNeedChangeSortingLayer = true;
//   coin->dragSortingLayerName = "UI";
#pragma once

#include <string>
#include <string_view>

#include "engine/math/math.h"
#include "engine/objects/component.h"
#include "engine/objects/gathered.h"
#include "engine/objects/object.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/time/routine.h"

namespace Bomsel {

class DragGame_Parent;

enum class DragGame_Child_State { defaultState = 0, dropCorrect = 1, drag = 2, dropWrong = 3 };

// The state's name as the log shows it: "defaultState", "dropCorrect", "drag", "dropWrong".
std::string_view StateName(DragGame_Child_State state);

class DragGame_Child : public engine::Component {
 public:
  // A sprite with what it had on the piece's first frame.
  struct OrdersLayerParams {
    int defaultOrderInLayer = 0;
    engine::Handle<engine::SpriteRenderer> currentSprite;
    std::string defaultSortingLayerName;
  };

  DragGame_Child_State currentState = DragGame_Child_State::defaultState;
  // The number of the target it belongs on (a scene setting).
  int number = 0;
  // Home, taken on the first frame.
  engine::Vector2 defaultPosition;
  // It sits on its target.
  bool placed = false;
  // It glides home and cannot be taken meanwhile.
  bool busyBack = false;
  // Free for scenes that move pieces themselves.
  bool isInMoveNow = false;
  // Gathered (engine/objects/gathered.h): a piece shown mid-level takes no room from the heap for
  // its sprites.
  engine::Gathered<OrdersLayerParams> list_orderParams;
  // Added to the sprites' orders while the piece is carried.
  int dragOrderInLayer = 100;
  // Move the sprites to `dragSortingLayerName` while carried.
  bool isNeedChangeSortingLayer = false;
  std::string dragSortingLayerName;
  // A value the scene gives the piece (the shop's coin values).
  int objValue = 0;
  // Free for a scene's own routine on the piece.
  engine::RoutineHandle currentRoutine;
  bool isNeedChangeSize = false;
  // The width scale on the first frame.
  float size_Default = 1;
  float size_CurrentTarget = 1;
  float size_Drag = 1;
  float size_End = 1;
  // On a correct drop, turn to the target's rotation.
  bool isNeedChangeRotate = false;

  // Stores the state and picks its size target.
  void SetState(DragGame_Child_State _state);
  // Placed on the target: state dropCorrect, and with `isNeedChangeRotate` a turn to its
  // rotation.
  void DropCorret(DragGame_Parent& _DragGame_Parent);
  // Each listed sprite's present order + `dragOrderInLayer`.
  void SetTemp__OrderInLayer();
  // With `isNeedChangeSortingLayer`, each listed sprite goes to `dragSortingLayerName`.
  void SetTemp__SortingLayer();
  // Each listed sprite's remembered order.
  void ReturnDefault__OrderInLayer();
  // With `isNeedChangeSortingLayer`, each listed sprite's remembered layer.
  void ReturnDefault__SortingLayer();

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Bomsel
