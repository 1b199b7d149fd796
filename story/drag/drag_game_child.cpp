/*
 * Keeps a draggable piece's resting look and switches it between carried and home appearance.
 * Start records the values to return to. SetState picks a target size, which Update then
 * approaches frame by frame. The SetTemp methods raise the sprites and the ReturnDefault methods
 * write the recorded values back, so both depend on the list that Start fills.
 */
#include "story/drag/drag_game_child.h"

#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/time/time.h"
#include "story/drag/drag_game_parent.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {

std::string_view StateName(DragGame_Child_State state) {
  switch (state) {
    case DragGame_Child_State::defaultState:
      return "defaultState";
    case DragGame_Child_State::dropCorrect:
      return "dropCorrect";
    case DragGame_Child_State::drag:
      return "drag";
    case DragGame_Child_State::dropWrong:
      return "dropWrong";
  }
  // Reached when the value matches no enumerator, for instance after a cast from an integer.
  return "unknown";
}

void DragGame_Child::Start() {
  const engine::Vector3 here = transform().position();
  defaultPosition = {here.x, here.y};
  size_Default = transform().localScale.x;
  // Counted first, so the list takes its room at once.
  size_t sprites = 0;
  engine::ForEachInChildren<engine::SpriteRenderer>(
      gameObject(), /*include_inactive=*/true, [&sprites](engine::SpriteRenderer&) { ++sprites; });
  list_orderParams.reserve(list_orderParams.size() + sprites);
  engine::ForEachInChildren<engine::SpriteRenderer>(
      gameObject(), /*include_inactive=*/true, [this](engine::SpriteRenderer& sprite) {
        list_orderParams.push_back({sprite.sortingOrder, &sprite, sprite.sortingLayerName});
      });
  // The target field begins at 1, so without this a resting piece of another size would drift
  // towards 1.
  if (isNeedChangeSize)
    size_CurrentTarget = size_Default;
}

void DragGame_Child::Update() {
  if (!isNeedChangeSize)
    return;
  // The step is a share of the remaining distance, so it shrinks near the target: with dt 0.02 the
  // factor is 0.04, and a scale of 1 heading for 1.5 becomes 1.02.
  const float factor = 2 * static_cast<float>(engine::Time::deltaTime());
  const float size = engine::Lerp(transform().localScale.x, size_CurrentTarget, factor);
  transform().localScale = {size, size, size};
}

void DragGame_Child::SetState(DragGame_Child_State _state) {
  currentState = _state;
  switch (_state) {
    case DragGame_Child_State::defaultState:
    case DragGame_Child_State::dropWrong:
      size_CurrentTarget = size_Default;
      break;
    case DragGame_Child_State::drag:
      size_CurrentTarget = size_Drag;
      break;
    case DragGame_Child_State::dropCorrect:
      size_CurrentTarget = size_End;
      break;
  }
}

void DragGame_Child::DropCorret(DragGame_Parent& _DragGame_Parent) {
  // Neither `placed` nor the piece's position changes here; those stay with the caller.
  SetState(DragGame_Child_State::dropCorrect);
  if (isNeedChangeRotate)
    StartCoroutine(StaticParams::Rotate(&transform(), &_DragGame_Parent.transform()));
}

// Adding keeps the sprites' order among themselves: 1 and 3 become 101 and 103 with the default
// offset. A second call without ReturnDefault__OrderInLayer between adds the offset again.
void DragGame_Child::SetTemp__OrderInLayer() {
  for (OrdersLayerParams& params : list_orderParams) {
    if (engine::SpriteRenderer* sprite = params.currentSprite.get())
      sprite->sortingOrder += dragOrderInLayer;
  }
}

void DragGame_Child::SetTemp__SortingLayer() {
  if (!isNeedChangeSortingLayer)
    return;
  for (OrdersLayerParams& params : list_orderParams) {
    if (engine::SpriteRenderer* sprite = params.currentSprite.get())
      sprite->sortingLayerName = dragSortingLayerName;
  }
}

void DragGame_Child::ReturnDefault__OrderInLayer() {
  for (OrdersLayerParams& params : list_orderParams) {
    if (engine::SpriteRenderer* sprite = params.currentSprite.get())
      sprite->sortingOrder = params.defaultOrderInLayer;
  }
}

void DragGame_Child::ReturnDefault__SortingLayer() {
  // The same flag guards the lift, so it must not change while the piece is carried, or the
  // sprites stay on the drag layer.
  if (!isNeedChangeSortingLayer)
    return;
  for (OrdersLayerParams& params : list_orderParams) {
    if (engine::SpriteRenderer* sprite = params.currentSprite.get())
      sprite->sortingLayerName = params.defaultSortingLayerName;
  }
}

}  // namespace Bomsel
