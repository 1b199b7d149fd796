#include "engine/physics/collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/game_object.h"
#include "engine/physics/box_geometry.h"
#include "engine/physics/physics_world.h"

namespace engine {

Collider2D::Collider2D() {
  PhysicsWorld::Current().Add(this);
}

Collider2D::Collider2D(const Collider2D& other) : Component(other) {
  PhysicsWorld::Current().Add(this);
}

Collider2D::~Collider2D() {
  if (engine::Current<PhysicsWorld>::Exists())
    PhysicsWorld::Current().Remove(this);
}

bool BoxCollider2D::OverlapPoint(Vector2 point) const {
  return !SurelyMisses(point) && Holds(point);
}

bool BoxCollider2D::Holds(Vector2 point) const {
  // The point placed in the box's space once and met by the box's sides there, as a ray of no
  // length meets them (physics::EnterBox): a point not below and not above both pairs of sides
  // is in, a NaN among them.
  const Transform& placed = gameObject().transform();
  const Vector3 scale = placed.lossyScale();
  if (scale.x == 0 || scale.y == 0)
    return false;
  const Vector3 from = placed.InverseTransformPoint({point.x, point.y, 0});
  const Vector2 half{std::abs(size.x) / 2, std::abs(size.y) / 2};
  const Vector2 middle = offset;
  const Vector2 lo = middle - half, hi = middle + half;
  return !(from.x < lo.x || from.x > hi.x) && !(from.y < lo.y || from.y > hi.y);
}

namespace {

// Beyond these the bound is not used: no number met on the way can overflow, and rounding stays
// within the room worked out below.
constexpr float kFar = 0x1p60f;
constexpr float kStretch = 0x1p40f;
constexpr float kCondition = 0x1p16f;
constexpr int kDepth = 16;

bool Near(float v) {
  return std::abs(v) <= kFar;  // false for NaN
}

}  // namespace

bool BoxCollider2D::SurelyMisses(Vector2 point) const {
  const BoundAsked asked{gameObject().transform().placementVersion(), size, offset};
  Bound* kept = bound_->Find(asked);
  if (!kept) {
    bound_->Keep(asked, Bound{});  // seen once: bounded when asked again at this placement
    return false;
  }
  Bound& bound = *kept;
  if (bound.state == Bound::State::kSeen)
    WorkOutBound(bound);
  if (bound.state == Bound::State::kNothing)
    return true;
  if (bound.state != Bound::State::kBox || !Near(point.x) || !Near(point.y))
    return false;
  const float room = bound.slack + bound.per_unit * (std::abs(point.x) + std::abs(point.y));
  return point.x < bound.lo.x - room || point.x > bound.hi.x + room ||
         point.y < bound.lo.y - room || point.y > bound.hi.y + room;
}

void BoxCollider2D::WorkOutBound(Bound& bound) const {
  const Transform& placed = transform();
  const Vector3 scale = placed.lossyScale();
  if (scale.x == 0 || scale.y == 0) {
    bound.state = Bound::State::kNothing;  // as the exact test finds
    return;
  }
  bound.state = Bound::State::kNone;
  const Vector2 half{std::abs(size.x) / 2, std::abs(size.y) / 2};
  const Vector2 lo = offset.get() - half, hi = offset.get() + half;
  if (!Near(lo.x) || !Near(lo.y) || !Near(hi.x) || !Near(hi.y))
    return;
  // Each level of the parents maps its children's plane by a scale and a turn; the exact test
  // undoes them one by one. Rounding on the way moves the placed point by a few parts in 2^24 of
  // the sizes met (the point's, the origins', the corners'), times how unevenly the levels scale
  // (`condition`, at most the ratio of the largest scale to the smallest, taken level by level),
  // twice over: once going in and once measured back in the box's own space. The room below is
  // more than a hundred times that, so a point beyond it is outside by any rounding.
  const Transform* levels[kDepth];
  int depth = 0;
  for (const Transform* t = &placed; t; t = t->parent()) {
    if (depth == kDepth)
      return;
    levels[depth++] = t;
  }
  float stretch = 1, shrink = 1, reach = 0;
  for (int i = depth - 1; i >= 0; --i) {
    const Vector3 s = levels[i]->localScale;
    stretch *= std::max(std::abs(s.x), std::abs(s.y));
    shrink *= std::min(std::abs(s.x), std::abs(s.y));
    const Vector3 at = levels[i]->position();
    if (!(stretch <= kStretch && shrink >= 1 / kStretch) || !Near(at.x) || !Near(at.y))
      return;
    reach += std::abs(at.x) + std::abs(at.y);
  }
  const float condition = stretch / shrink;
  if (!(condition <= kCondition))
    return;
  Vector2 low{}, high{};
  float corners = 0;
  for (int i = 0; i < 4; ++i) {
    const Vector3 c = placed.TransformPoint({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, 0});
    if (!Near(c.x) || !Near(c.y))
      return;
    low = i == 0 ? Vector2{c.x, c.y} : Vector2{std::min(low.x, c.x), std::min(low.y, c.y)};
    high = i == 0 ? Vector2{c.x, c.y} : Vector2{std::max(high.x, c.x), std::max(high.y, c.y)};
    corners = std::max(corners, std::abs(c.x) + std::abs(c.y));
  }
  const float per_unit = 0x1p-12f * static_cast<float>(depth + 1) * condition * condition;
  bound.lo = low;
  bound.hi = high;
  bound.per_unit = per_unit;
  bound.slack = per_unit * (reach + corners) + 0x1p-80f;
  bound.state = Bound::State::kBox;
}

std::optional<float> BoxCollider2D::Raycast(Vector2 origin, Vector2 direction,
                                            float distance) const {
  const Vector3 scale = transform().lossyScale();
  if (scale.x == 0 || scale.y == 0)
    return std::nullopt;
  // In the collider's own space the box is axis-aligned; the ray keeps its parameter there.
  const Vector3 from = transform().InverseTransformPoint({origin.x, origin.y, 0});
  const Vector3 ahead =
      transform().InverseTransformPoint({origin.x + direction.x, origin.y + direction.y, 0});
  const Vector3 half{std::abs(size.x) / 2, std::abs(size.y) / 2, 0};
  const Vector3 middle{offset.x, offset.y, 0};
  return physics::EnterBox(from, ahead - from, middle - half, middle + half, distance, 2);
}

}  // namespace engine
