// What makes the animated promotion strip move: a row of copies of one cell sliding along one
// axis of a mask area, a copy that leaves the mask coming back at the far end so the row never
// ends; and the speed the strip hands every mover.
//
// The mover copies its cell at start until the row fills the mask (one copy more than fits),
// moves the row by `speed` times `acceleration` each frame, and moves a cell that is wholly out
// of the mask back by the length of the row, calling ItemRepositioned with its index. What it
// measures for that (the mask, the cell's size, the row's parent) it keeps from frame to frame
// while no layout or rectangle changed but its own cells' offsets, and the screen kept its size.
// Every offset (the start flush with the mask, the step between copies, a frame's move, the jump
// back) is in one unit, the user interface's layout pixels: the engine lays rectangles out without
// their transforms' scale, so a scale above the strip changes none of them. The cell's world
// depth becomes 0 at start, in the plane of the user interface.
//
//   auto* mover = strip->AddComponent<Kelvo::Linker::MovableObject>();
//   mover->direction = PromoPlugin::Directions::Vertical;
//   mover->obj = cell;   mover->mask = area;
//   mover->SetSpeed(2.5f);   // pixels a frame, upwards
#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/objects/cloneable.h"
#include "engine/objects/component.h"
#include "engine/objects/layout_mark.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"

namespace PromoPlugin {

enum class Directions { Horizontal = 0, Vertical = 1 };

class IMovable {
 public:
  virtual ~IMovable() = default;
  virtual void SetSpeed(float speed) = 0;
};

// The edges of a rectangle as laid out on the screen, and the distances from its pivot to them.
struct RectGeometry {
  engine::Rect rect;
  engine::Vector2 pivot;

  float width() const { return rect.width; }
  float height() const { return rect.height; }
  float left() const { return rect.x; }
  float right() const { return rect.x + rect.width; }
  float bottom() const { return rect.y; }
  float top() const { return rect.y + rect.height; }
  float ToLeft() const { return rect.width * pivot.x; }
  float ToRight() const { return rect.width - rect.width * pivot.x; }
  float ToBottom() const { return rect.height * pivot.y; }
  float ToTop() const { return rect.height - rect.height * pivot.y; }
  // The pivot's place.
  engine::Vector2 position() const { return {left() + ToLeft(), bottom() + ToBottom()}; }
};

RectGeometry GeometryOf(const engine::RectTransform& rect);

class MovableObject : public engine::Component, public IMovable {
 public:
  // The indices of a rectangle's corners, as the engine lists them.
  static constexpr int bottom_left_corner = 0;
  static constexpr int top_left_corner = 1;
  static constexpr int top_right_corner = 2;
  static constexpr int bottom_right_corner = 3;

  void SetSpeed(float s) override { speed = s; }
  // Moves the row by `distance` along the direction and wraps the cells that left the mask.
  void Move(float distance);

  // The place of `obj` flush with each edge of the mask, and the step from one cell to the next.
  engine::Vector2 RightPosition() const;
  engine::Vector2 LeftPosition() const;
  engine::Vector2 TopPosition() const;
  engine::Vector2 BottomPosition() const;
  engine::Vector2 Step() const;

  Directions direction = Directions::Horizontal;
  engine::Handle<engine::RectTransform> obj;
  engine::Handle<engine::RectTransform> mask;
  std::vector<engine::Handle<engine::RectTransform>> items_to_move;
  float speed = 0;
  float acceleration = 1;

 protected:
  void Start() override;
  void Update() override;
  virtual void ItemRepositioned(int index);

 private:
  // The mask, the cell's size and the rectangle of the row's parent, as a move measured them.
  struct Measure {
    // Taken after the move's own writes; a move that wrapped a cell keeps none, as what
    // ItemRepositioned does is not this mover's to know.
    engine::LayoutMark mark;
    int screen_width = 0, screen_height = 0;
    RectGeometry area{}, size{};
    // Compared only while the mark holds, when it cannot have been destroyed.
    const engine::RectTransform* row_parent = nullptr;
    engine::Rect row_parent_rect{};

    bool Holds() const;
  };

  // Moves `rect` so its pivot lies at `position`.
  static void PlaceAt(engine::RectTransform& rect, engine::Vector2 position);

  Measure measure_;
};

// Spins a decoration about the screen's axis at a rate tied to the strip's speed.
class RotatableObject : public engine::Component, public IMovable {
 public:
  void SetSpeed(float s) override;

  engine::Handle<engine::RectTransform> rect;
  // Degrees a frame; the scene may set the first value.
  float speed = 0;
  float acceleration = 1;
  engine::Vector3 rotate_per_frame;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace PromoPlugin
