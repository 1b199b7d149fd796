#include "engine/ui/ui_raycast.h"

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
    for (const auto& component : go.components()) {
      const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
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
  // The components are read in place: a tap resting over the screen is looked up every frame.
  for (const auto& component : object.components()) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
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
  // The hit of the first canvas in trying order that has one: the highest sorting order, and on
  // a tie the one made later (objects are kept in creation order). Found in one pass, without
  // gathering the canvases, as a pointer resting over the screen asks every frame.
  GameObject* best = nullptr;
  int best_order = 0;
  for (const auto& object : World::Current().objects()) {
    Canvas* canvas = object->GetComponent<Canvas>();
    if (!canvas || !TakesTaps(*canvas) || (best && canvas->sortingOrder < best_order))
      continue;
    GameObject* topmost = nullptr;
    FindTopmost(canvas->gameObject(), true, screen_point, topmost);
    if (topmost) {
      best = topmost;
      best_order = canvas->sortingOrder;
    }
  }
  return best;
}

}  // namespace engine
