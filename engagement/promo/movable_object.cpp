#include "engagement/promo/movable_object.h"

#include <cmath>

#include "engine/device.h"
#include "engine/math/quaternion.h"
#include "engine/objects/clone.h"
#include "engine/objects/component_type.h"
#include "engine/objects/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_rect.h"

namespace PromoPlugin {

RectGeometry GeometryOf(const engine::RectTransform& rect) {
  return {engine::ScreenRectOf(rect), rect.pivot};
}

void MovableObject::PlaceAt(engine::RectTransform& rect, engine::Vector2 position) {
  const engine::Vector2 now = GeometryOf(rect).position();
  rect.anchoredPosition.x += position.x - now.x;
  rect.anchoredPosition.y += position.y - now.y;
}

engine::Vector2 MovableObject::RightPosition() const {
  const RectGeometry cell = GeometryOf(*obj), area = GeometryOf(*mask);
  return {area.right() - cell.ToRight(), cell.position().y};
}
engine::Vector2 MovableObject::LeftPosition() const {
  const RectGeometry cell = GeometryOf(*obj), area = GeometryOf(*mask);
  return {area.left() + cell.ToLeft(), cell.position().y};
}
engine::Vector2 MovableObject::TopPosition() const {
  const RectGeometry cell = GeometryOf(*obj), area = GeometryOf(*mask);
  return {cell.position().x, area.top() - cell.ToTop()};
}
engine::Vector2 MovableObject::BottomPosition() const {
  const RectGeometry cell = GeometryOf(*obj), area = GeometryOf(*mask);
  return {cell.position().x, area.bottom() + cell.ToBottom()};
}
engine::Vector2 MovableObject::Step() const {
  const RectGeometry cell = GeometryOf(*obj);
  return direction == Directions::Horizontal ? engine::Vector2{cell.width(), 0}
                                             : engine::Vector2{0, cell.height()};
}

void MovableObject::Start() {
  if (!obj || !mask)
    return;
  const bool horizontal = direction == Directions::Horizontal;
  PlaceAt(*obj, horizontal ? RightPosition() : TopPosition());
  // In the plane of the user interface, whatever depth the scene gave the template; the copies
  // below take it with them.
  engine::Vector3 at = obj->position();
  at.z = 0;
  obj->set_position(at);
  items_to_move = {obj};
  ItemRepositioned(0);

  const RectGeometry cell = GeometryOf(*obj), area = GeometryOf(*mask);
  const engine::Vector2 step =
      horizontal ? engine::Vector2{-cell.width(), 0} : engine::Vector2{0, -cell.height()};
  const float d = std::abs(horizontal ? step.x : step.y);
  const float length = horizontal ? area.width() : area.height();
  // A cell of no size would never fill the mask: one copy.
  int count = d > 0 ? static_cast<int>(std::ceil((length - 0.5f * d) / d)) : 1;
  if (count < 1)
    count = 1;
  engine::Transform* parent = obj->parent();
  for (int i = 1; i <= count; ++i) {
    engine::GameObject* copy = engine::Instantiate(obj->gameObject(), parent);
    engine::RectTransform* rect = copy->rectTransform();
    rect->anchoredPosition = {obj->anchoredPosition.x + i * step.x,
                              obj->anchoredPosition.y + i * step.y};
    rect->sizeDelta = obj->sizeDelta;
    items_to_move.push_back(rect);
    ItemRepositioned(static_cast<int>(items_to_move.size()) - 1);
  }
}

void MovableObject::Update() {
  Move(speed * acceleration);
}

namespace {

// The rectangles of a row of cells under one parent, which is measured once for them all: while
// the row moves only the cells' own offsets change.
class RowRects {
 public:
  // Takes `parent_rect` as the measure of `parent`, so that a row under the mask it was measured
  // in is not measured again.
  RowRects(const engine::RectTransform* parent, engine::Rect parent_rect)
      : parent_(parent), parent_rect_(parent_rect) {}

  engine::Rect Of(const engine::RectTransform& cell) {
    const auto* parent = engine::ComponentAs<engine::RectTransform>(cell.parent());
    // A canvas of its own, or no rectangle above: measured as any element is.
    if (!parent || cell.gameObject().GetComponent<engine::Canvas>())
      return engine::ScreenRectOf(cell);
    if (parent != parent_) {
      parent_ = parent;
      parent_rect_ = engine::ScreenRectOf(*parent);
    }
    return engine::PlaceIn(cell, parent_rect_);
  }
  const engine::RectTransform* parent() const { return parent_; }
  engine::Rect parent_rect() const { return parent_rect_; }

 private:
  const engine::RectTransform* parent_;
  engine::Rect parent_rect_;
};

}  // namespace

bool MovableObject::Measure::Holds() const {
  return mark.Holds() && screen_width == engine::Screen::width() &&
         screen_height == engine::Screen::height();
}

void MovableObject::Move(float distance) {
  if (distance == 0 || items_to_move.empty())
    return;
  const bool horizontal = direction == Directions::Horizontal;
  const engine::Vector2 delta =
      horizontal ? engine::Vector2{distance, 0} : engine::Vector2{0, distance};
  const float sign = distance > 0 ? 1.0f : -1.0f;
  const auto cells = static_cast<float>(items_to_move.size());
  // The mask and the template's size stay as they are while the cells move.
  const bool measured = mask && obj;
  if (measured && !measure_.Holds()) {
    measure_.area = GeometryOf(*mask);
    RowRects fresh(mask.get(), measure_.area.rect);
    measure_.size = {fresh.Of(*obj), obj->pivot};
    measure_.row_parent = fresh.parent();
    measure_.row_parent_rect = fresh.parent_rect();
  }
  const RectGeometry area = measure_.area, size = measure_.size;
  RowRects rects(measure_.row_parent, measure_.row_parent_rect);
  bool wrapped = false;
  for (size_t i = 0; i < items_to_move.size(); ++i) {
    engine::RectTransform* cell = items_to_move[i].get();
    if (!cell)
      continue;
    cell->anchoredPosition.x += delta.x;
    cell->anchoredPosition.y += delta.y;
    if (!measured)
      continue;
    const RectGeometry at{rects.Of(*cell), cell->pivot};
    bool out = false;
    if (horizontal)
      out = sign > 0 ? at.left() > area.right() : at.right() < area.left();
    else
      out = sign > 0 ? at.bottom() > area.top() : at.top() < area.bottom();
    if (!out)
      continue;
    // One row length back against the motion.
    if (horizontal)
      cell->anchoredPosition.x -= sign * size.width() * cells;
    else
      cell->anchoredPosition.y -= sign * size.height() * cells;
    ItemRepositioned(static_cast<int>(i));
    wrapped = true;
  }
  if (!measured || wrapped) {
    measure_.mark = {};
    return;
  }
  measure_.mark = engine::LayoutMark::Now();
  measure_.screen_width = engine::Screen::width();
  measure_.screen_height = engine::Screen::height();
  measure_.row_parent = rects.parent();
  measure_.row_parent_rect = rects.parent_rect();
}

void MovableObject::ItemRepositioned(int /*index*/) {}

void RotatableObject::Awake() {
  rect = gameObject().rectTransform();
  if (!rect) {
    set_enabled(false);
    return;
  }
  SetSpeed(speed);
}

void RotatableObject::SetSpeed(float s) {
  speed = acceleration * s;
  rotate_per_frame = {0, 0, speed};
}

void RotatableObject::Update() {
  if (speed == 0)
    return;
  engine::Transform& t = transform();
  const engine::Vector3 now = t.localEulerAngles;
  if (now.x == 0 && now.y == 0 && rotate_per_frame.x == 0 && rotate_per_frame.y == 0) {
    // A turn about z alone, as a spinner in the plane of the screen stands: the product of the two
    // turns is the sum of their angles, read back as eulerAngles reads it.
    t.localEulerAngles.z = engine::Quaternion::Wrapped(now.z + rotate_per_frame.z);
    return;
  }
  t.localEulerAngles =
      (engine::Quaternion::Euler(now) * engine::Quaternion::Euler(rotate_per_frame)).eulerAngles();
}

}  // namespace PromoPlugin
