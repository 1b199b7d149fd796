// What the event system tells user-interface components about a pointer: the event record and
// the handler interfaces a component implements to hear presses, clicks, drags and hovering.
//
// A component takes an event by deriving from the interface as well as from Component. The event
// system finds the target by walking up from the object under the pointer to the first object
// with an active, enabled component implementing the interface; every such component on that
// object hears the event, in component order.
//
//   class Knob : public engine::Component, public engine::IDragHandler {
//     void OnDrag(engine::PointerEventData& e) override { Turn(e.delta.x); }
//   };
#pragma once

#include "engine/math/math.h"
#include "engine/objects/game_object.h"
#include "engine/objects/object.h"

namespace engine {

struct PointerEventData {
  enum class InputButton { Left, Right, Middle };

  // -1 for the mouse, 0 and up for fingers.
  int pointerId = 0;
  InputButton button = InputButton::Left;
  // Screen pixels from the lower-left corner.
  Vector2 position;
  // The move since the last frame.
  Vector2 delta;
  // Where the current press went down.
  Vector2 pressPosition;
  // The object under the pointer that heard it enter.
  Handle<GameObject> pointerEnter;
  // The object that took the press: the one that heard the down, else the click target. Empty
  // once the press ends or a drag of another object cancels it.
  Handle<GameObject> pointerPress;
  // The object that drags (or will once the pointer moves far enough).
  Handle<GameObject> pointerDrag;
  bool dragging = false;
  // Whether releasing over the pressed object still makes a click.
  bool eligibleForClick = false;
};

class IPointerDownHandler {
 public:
  virtual void OnPointerDown(PointerEventData& eventData) = 0;

 protected:
  ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
 public:
  virtual void OnPointerUp(PointerEventData& eventData) = 0;

 protected:
  ~IPointerUpHandler() = default;
};

class IPointerClickHandler {
 public:
  virtual void OnPointerClick(PointerEventData& eventData) = 0;

 protected:
  ~IPointerClickHandler() = default;
};

class IBeginDragHandler {
 public:
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;

 protected:
  ~IBeginDragHandler() = default;
};

class IDragHandler {
 public:
  virtual void OnDrag(PointerEventData& eventData) = 0;

 protected:
  ~IDragHandler() = default;
};

class IEndDragHandler {
 public:
  virtual void OnEndDrag(PointerEventData& eventData) = 0;

 protected:
  ~IEndDragHandler() = default;
};

class IPointerEnterHandler {
 public:
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;

 protected:
  ~IPointerEnterHandler() = default;
};

class IPointerExitHandler {
 public:
  virtual void OnPointerExit(PointerEventData& eventData) = 0;

 protected:
  ~IPointerExitHandler() = default;
};

}  // namespace engine
