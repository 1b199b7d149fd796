// Mouse events on 2D colliders: a pointer pressing, releasing and hovering over a collider
// reaches the components of the collider's object.
//
// At each frame's input phase, after the user-interface routing (which does not block these),
// every pointer (the mouse, and each finger on its own) is turned into a world point through the
// main camera (its depth ignored, as the cameras over 2D colliders are orthographic) and tested
// against the 2D colliders on the camera's culling layers (engine/physics/physics2d.h: the first
// collider found). In this order, per pointer:
//   - OnMouseExit on the object it was over and OnMouseEnter on the new one, when that changed;
//   - OnMouseOver on the object it is over, each frame (a finger is over something only while it
//     touches);
//   - OnMouseDown on the object under it, when it went down;
//   - when it went up: OnMouseUp on the object it went down on, then OnMouseUpAsButton too when
//     it is still over that object; a lifted finger then exits what it was over.
// Without a main camera nothing is routed. The hearers are the object's active, enabled
// components implementing IMouseHandler; an exception in one is logged.
//
//   class Lamp : public engine::Component, public engine::IMouseHandler {
//     void OnMouseDown() override { Switch(); }
//   };
#pragma once

#include <map>
#include <vector>

#include "engine/objects/object.h"
#include "engine/physics/physics2d_kept.h"

namespace engine {

class Camera;
class GameObject;
class Input;

class IMouseHandler {
 public:
  virtual void OnMouseDown() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseUpAsButton() {}
  virtual void OnMouseEnter() {}
  virtual void OnMouseOver() {}
  virtual void OnMouseExit() {}

 protected:
  ~IMouseHandler() = default;
};

// Engine: routes the pointers at the input phase.
class MouseEvents {
 public:
  void Route(const Input& input);

 private:
  struct Pointer {
    Handle<GameObject> over;
    Handle<GameObject> pressed;
    KeptOverlapPoint kept;  // the pointer's collider test
  };
  struct Sample {
    int pointer;
    float x, y;
    bool pressed, released;
  };
  // The mouse as a sample at its screen point, and a sample's point taken into the world.
  static Sample MouseSample(const Input& input);
  static void ToWorld(Sample& sample, const Camera& camera);
  void RouteOne(const Sample& sample, int layer_mask);

  // The fingers by id, and the mouse, which stays.
  std::map<int, Pointer> pointers_;
  Pointer mouse_;
  std::vector<Sample> samples_;  // this frame's pointers; kept for its capacity
};

}  // namespace engine
