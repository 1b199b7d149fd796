#include "engine/ui/ui_raycast.h"

#include <algorithm>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "engine/world.h"

namespace engine {
namespace {

bool Enabled(const Component* c) {
  return c && c->isActiveAndEnabled();
}

// A canvas drawn on its own: a root canvas, or a nested one with its own sorting.
bool DrawnOnItsOwn(const Canvas& canvas) {
  return canvas.overrideSorting || !HasCanvasAbove(canvas.transform());
}

bool TakesTaps(const Canvas& canvas) {
  return Enabled(&canvas) && canvas.renderMode != RenderMode::WorldSpace && DrawnOnItsOwn(canvas) &&
         Enabled(canvas.gameObject().GetComponent<GraphicRaycaster>());
}

// Whether a hit on `object` at `point` is let through or clipped by its branch, all the way up:
// groups above a canvas still hold for it.
bool BranchAllows(const GameObject& object, Vector2 point) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    const GameObject& go = t->gameObject();
    for (const CanvasGroup* group : go.GetComponents<CanvasGroup>()) {
      if (Enabled(group) && !group->blocksRaycasts)
        return false;
    }
    const Mask* mask = go.GetComponent<Mask>();
    const RectTransform* rect = go.rectTransform();
    if (Enabled(mask) && rect && !Contains(ScreenRectOf(*rect), point))
      return false;
  }
  return true;
}

bool IsHit(const GameObject& object, Vector2 point) {
  const RectTransform* rect = object.rectTransform();
  if (!rect)
    return false;
  for (const Graphic* graphic : object.GetComponents<Graphic>()) {
    if (Enabled(graphic) && graphic->raycastTarget && Contains(ScreenRectOf(*rect), point))
      return BranchAllows(object, point);
  }
  return false;
}

// Walks a canvas's tree in drawing order, keeping the last hit; nested canvases drawn on their
// own are left to their own turn.
void FindTopmost(GameObject& object, bool is_root, Vector2 point, GameObject*& topmost) {
  if (!object.activeInHierarchy())
    return;
  if (!is_root) {
    const Canvas* nested = object.GetComponent<Canvas>();
    if (nested && nested->overrideSorting)
      return;
  }
  if (IsHit(object, point))
    topmost = &object;
  for (Transform* child : object.transform().children())
    FindTopmost(child->gameObject(), false, point, topmost);
}

}  // namespace

GameObject* RaycastUI(Vector2 screen_point) {
  std::vector<Canvas*> canvases;
  for (const auto& object : World::Current().objects()) {
    Canvas* canvas = object->GetComponent<Canvas>();
    if (canvas && TakesTaps(*canvas))
      canvases.push_back(canvas);
  }
  // Objects are kept in creation order: reversing first puts later canvases ahead on a tie.
  std::reverse(canvases.begin(), canvases.end());
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder > b->sortingOrder;
  });
  for (Canvas* canvas : canvases) {
    GameObject* topmost = nullptr;
    FindTopmost(canvas->gameObject(), true, screen_point, topmost);
    if (topmost)
      return topmost;
  }
  return nullptr;
}

}  // namespace engine
