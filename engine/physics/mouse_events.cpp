#include "engine/physics/mouse_events.h"

#include <vector>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/objects/game_object.h"
#include "engine/objects/handlers.h"
#include "engine/physics/collider2d.h"

namespace engine {
namespace {

[[gnu::noinline]] void SendTo(GameObject* object, void (IMouseHandler::*hook)()) {
  SendToHandlers<IMouseHandler>(object, [&](IMouseHandler& h) { (h.*hook)(); });
}

// Inline: most frames a pointer is over nothing, and telling nobody should cost nothing.
inline void Send(const Handle<GameObject>& target, void (IMouseHandler::*hook)()) {
  if (GameObject* object = target.get())
    SendTo(object, hook);
}

}  // namespace

MouseEvents::Sample MouseEvents::MouseSample(const Input& input) {
  return {Input::kMousePointer, input.mousePosition().x, input.mousePosition().y,
          input.GetMouseButtonDown(0), input.GetMouseButtonUp(0)};
}

void MouseEvents::ToWorld(Sample& sample, const Camera& camera) {
  const Vector3 world = camera.ScreenToWorldPoint({sample.x, sample.y, 0});
  sample.x = world.x;
  sample.y = world.y;
}

// Inline: the mouse alone is routed through it every frame.
inline void MouseEvents::RouteOne(const Sample& sample, int layer_mask) {
  Pointer& pointer = sample.pointer == Input::kMousePointer ? mouse_ : pointers_[sample.pointer];
  // Tested again only when something that decides it changed: the pointer usually rests while
  // the scene moves around it.
  Collider2D* collider = pointer.kept.Find({sample.x, sample.y}, layer_mask);
  const Handle<GameObject> hit = collider ? &collider->gameObject() : nullptr;
  if (hit != pointer.over) {
    const Handle<GameObject> left = pointer.over;
    pointer.over = hit;
    Send(left, &IMouseHandler::OnMouseExit);
    Send(hit, &IMouseHandler::OnMouseEnter);
  }
  Send(pointer.over, &IMouseHandler::OnMouseOver);
  if (sample.pressed) {
    pointer.pressed = hit;
    Send(hit, &IMouseHandler::OnMouseDown);
  }
  if (sample.released) {
    const Handle<GameObject> pressed = pointer.pressed;
    pointer.pressed.reset();
    Send(pressed, &IMouseHandler::OnMouseUp);
    if (pressed && pressed == pointer.over)
      Send(pressed, &IMouseHandler::OnMouseUpAsButton);
    if (sample.pointer != Input::kMousePointer) {
      const Handle<GameObject> left = pointer.over;
      pointers_.erase(sample.pointer);
      Send(left, &IMouseHandler::OnMouseExit);
    }
  }
}

void MouseEvents::Route(const Input& input) {
  // No pointer, nothing to route: an idle frame does not look for the camera.
  if (input.fingers().empty() && !input.mousePresent())
    return;
  const Camera* camera = Camera::main();
  if (!camera)
    return;
  if (input.fingers().empty()) {
    // The mouse alone, as on a desktop every frame: one point, no list.
    Sample mouse = MouseSample(input);
    ToWorld(mouse, *camera);
    RouteOne(mouse, camera->cullingMask);
    return;
  }
  std::vector<Sample>& samples = samples_;
  samples.clear();
  for (const Touch& touch : input.fingers()) {
    samples.push_back({touch.fingerId, touch.position.x, touch.position.y,
                       touch.phase == TouchPhase::Began,
                       touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled});
  }
  if (input.mousePresent())
    samples.push_back(MouseSample(input));
  const int layer_mask = camera->cullingMask;
  // Every point is taken before any handler runs, as a handler may move or remove the camera.
  for (Sample& sample : samples)
    ToWorld(sample, *camera);
  for (const Sample& sample : samples)
    RouteOne(sample, layer_mask);
}

}  // namespace engine
