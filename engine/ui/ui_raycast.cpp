#include "engine/ui/ui_raycast.h"

#include <vector>

#include "engine/device.h"
#include "engine/objects/component_type.h"
#include "engine/objects/components_of_type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"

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
      const auto* group = ComponentAs<CanvasGroup>(component.get());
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

// `rect` is the object's screen rectangle, worked out by the walk down its tree.
bool IsHit(const GameObject& object, const Rect& rect, Vector2 point) {
  // The rectangle first: most elements are not under the point, and their components are then
  // never looked at. The components are read in place: a pointer resting over the screen is
  // looked up every frame.
  if (!Contains(rect, point))
    return false;
  for (const auto& component : object.components()) {
    const auto* graphic = ComponentAs<Graphic>(component.get());
    if (Enabled(graphic) && graphic->raycastTarget)
      return BranchAllows(object, point);
  }
  return false;
}

// The objects whose canvas sorts on its own, found once for the whole raycast from the kept list
// of canvases rather than by searching the components of every element walked; only when there
// are more than it holds is each element's own canvas looked up.
struct SortedApart {
  static constexpr int kRoom = 8;
  const GameObject* objects[kRoom];
  int count = 0;
  bool overflow = false;

  explicit SortedApart(const std::vector<Canvas*>& canvases) {
    for (const Canvas* canvas : canvases) {
      // An object's first canvas is the one that counts.
      if (!canvas->overrideSorting || canvas->gameObject().GetComponent<Canvas>() != canvas)
        continue;
      if (count == kRoom) {
        overflow = true;
        return;
      }
      objects[count++] = &canvas->gameObject();
    }
  }

  bool Holds(const GameObject& object) const {
    if (overflow) {
      const Canvas* canvas = object.GetComponent<Canvas>();
      return canvas && canvas->overrideSorting;
    }
    for (int i = 0; i < count; ++i) {
      if (objects[i] == &object)
        return true;
    }
    return false;
  }
};

// What a walk down one canvas's tree carries along.
struct Walk {
  Vector2 point;
  Rect screen;
  const SortedApart& sorted_apart;
  GameObject* topmost = nullptr;
};

// Walks a canvas's tree in drawing order, keeping the last hit; nested canvases drawn on their
// own are left to their own turn. Below the root only an object's own switch is read, as the
// walk goes into active objects only, and each rectangle is placed inside its parent's (`outer`)
// as the walk goes down.
void FindTopmost(GameObject& object, bool is_root, const Rect& outer, Walk& walk) {
  if (is_root ? !object.activeInHierarchy() : !object.activeSelf())
    return;
  if (!is_root && walk.sorted_apart.Holds(object))
    return;
  const RectTransform* rect = object.rectTransform();
  // An element without a rectangle measures its children against the screen.
  const Rect own = !rect ? walk.screen : is_root ? ScreenRectOf(*rect) : PlaceIn(*rect, outer);
  if (rect && IsHit(object, own, walk.point))
    walk.topmost = &object;
  for (Transform* child : object.transform().children())
    FindTopmost(child->gameObject(), false, own, walk);
}

}  // namespace

GameObject* RaycastUI(Vector2 screen_point) {
  // The hit of the first canvas in trying order that has one: the highest sorting order, and on
  // a tie the one made later (objects are kept in creation order). Found in one pass, without
  // sorting them, as a pointer resting over the screen asks every frame; the canvases come from
  // the kept list, not from testing every object. An object's first canvas is the one that counts.
  GameObject* best = nullptr;
  int best_order = 0;
  const std::vector<Canvas*>& canvases = ComponentsOfType<Canvas>();
  const Rect screen{0, 0, static_cast<float>(Screen::width()),
                    static_cast<float>(Screen::height())};
  const SortedApart sorted_apart(canvases);
  for (Canvas* canvas : canvases) {
    if (!TakesTaps(*canvas) || (best && canvas->sortingOrder < best_order) ||
        canvas->gameObject().GetComponent<Canvas>() != canvas)
      continue;
    Walk walk{screen_point, screen, sorted_apart};
    FindTopmost(canvas->gameObject(), true, screen, walk);
    if (walk.topmost) {
      best = walk.topmost;
      best_order = canvas->sortingOrder;
    }
  }
  return best;
}

}  // namespace engine
