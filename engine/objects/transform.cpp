/*
 * Keeps the object tree linked and works out world placement along its parent chain. Re-parenting
 * and reordering edit a parent's child list or, for an object with no parent, its scene's root
 * list, and count the change. World placement is worked out lazily: a move marks the whole
 * subtree, and the next question has Recheck bring the parents up to date before this transform. A
 * changed placement takes a new version number, and kept positions and points are looked up by
 * that number, so a refresh must come before a lookup.
 */
#include "engine/objects/transform.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <numbers>

#include "engine/objects/component_type.h"
#include "engine/objects/game_object.h"
#include "engine/objects/scene.h"
#include "engine/objects/world.h"

namespace engine {

transform_kept::Turn transform_kept::TurnBy(float degrees) {
  // The angle's exact bits are stored beside its cosine and sine, so 0 and -0 are told apart.
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  return {std::bit_cast<uint32_t>(degrees), std::cos(r), std::sin(r)};
}

void Transform::SetSceneOfTree(Scene* scene) {
  gameObject().set_scene(scene);
  for (Transform* child : children_)
    child->SetSceneOfTree(scene);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount())
    return nullptr;
  return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view name) const {
  for (Transform* child : children_) {
    if (child->gameObject().name() == name)
      return child;
  }
  return nullptr;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_)
    t = t->parent_;
  return t;
}

void Transform::SetParent(Transform* parent, bool world_position_stays) {
  if (parent == parent_)
    return;
  for (Transform* p = parent; p; p = p->parent_) {
    if (p == this)
      return;  // would make a cycle
  }
  GameObject& object = gameObject();
  // Read before any link changes: these describe the object under its old parent.
  const bool was_active = object.activeInHierarchy();
  const Vector3 world = position();
  const Vector3 world_scale = lossyScale();
  const float world_rotation = worldRotationZ();

  if (parent_) {
    std::erase(parent_->children_, this);
  } else if (Scene* scene = object.scene()) {
    std::erase(scene->roots_, &object);
  }
  parent_ = parent;
  GameObject::HierarchyChanged();
  PlacementChanges::Count();  // the world placement of the whole subtree may change
  // Must follow the new link. The new parent may already be marked, and Moved stops at a marked
  // transform, so this subtree has to be marked too or later moves would pass it by.
  Moved();
  if (parent_) {
    parent_->children_.push_back(this);
    SetSceneOfTree(parent_->gameObject().scene());
  } else if (Scene* scene = object.scene()) {
    scene->roots_.push_back(&object);
  }

  if (world_position_stays) {
    // Undoes the new parent's share. A world scale of 2 under a parent scaled by 4 becomes 0.5
    // locally, and a world turn of 90 under one of 30 becomes 60. A parent axis scaled to 0 gives
    // a local 0 instead of a division by zero.
    const Vector3 parent_scale = parent_ ? parent_->lossyScale() : Vector3{1, 1, 1};
    const float parent_rotation = parent_ ? parent_->worldRotationZ() : 0.0f;
    localEulerAngles.z = world_rotation - parent_rotation;
    localScale = {parent_scale.x ? world_scale.x / parent_scale.x : 0,
                  parent_scale.y ? world_scale.y / parent_scale.y : 0,
                  parent_scale.z ? world_scale.z / parent_scale.z : 0};
    set_position(world);
  }
  if (was_active != object.activeInHierarchy()) {
    World::Current().HierarchyActivationChanged(&object, !was_active);
  }
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    const Children& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
  }
  if (Scene* scene = gameObject().scene()) {
    const auto& roots = scene->roots();
    return static_cast<int>(std::find(roots.begin(), roots.end(), &gameObject()) - roots.begin());
  }
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  auto move = [index](auto& list, auto item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end())
      return;
    list.erase(it);
    // Clamped after the removal, when the size is the last valid place: in a list of 4, index 9
    // becomes 3, the end. A negative index becomes 0.
    const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, item);
  };
  // The order of siblings decides which of them a tap meets.
  LayoutChanges::Count();
  if (parent_) {
    move(parent_->children_, this);
  } else if (Scene* scene = gameObject().scene()) {
    move(scene->roots_, &gameObject());
  }
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(1 << 30);
}

namespace {

// Numbers for kept placements: each is handed out once in the process, so a kept answer never
// matches a transform it was not worked out for, whichever engine made it.
uint64_t NextPlacedVersion() {
  // Starts at 1 because 0 means "not worked out yet" in a kept placement and "no parent" in
  // parent_version.
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

void Transform::Recheck() const {
  transform_kept::Placed& placed = *placed_;
  // Climbs to the nearest unmarked ancestor, so the parent's version and placement read below are
  // current.
  if (parent_)
    parent_->Refresh();
  const uint64_t parent_version = parent_ ? parent_->placed_->version : 0;
  const Vector3 p = localPosition, s = localScale;
  const float turn = localEulerAngles.z;
  // A mark only says that something may have changed. If x went from 3 to 4 and back to 3 before
  // anyone asked, nothing differs here, and the version and all answers kept under it stay good.
  if (placed.version == 0 || placed.parent != parent_ || placed.parent_version != parent_version ||
      !SameBits(placed.local_position, p) || !SameBits(placed.local_scale, s) ||
      !SameBits(placed.local_turn, turn)) {
    // The same operations, in the same order, as the walk up the parents.
    if (parent_) {
      const Vector3 q = parent_->placed_->lossy_scale;
      placed.lossy_scale = {q.x * s.x, q.y * s.y, q.z * s.z};
    } else {
      placed.lossy_scale = s;
    }
    placed.rotation_z = turn + (parent_ ? parent_->placed_->rotation_z : 0.0f);
    placed.parent = parent_;
    placed.parent_version = parent_version;
    placed.local_position = p;
    placed.local_scale = s;
    placed.local_turn = turn;
    placed.version = NextPlacedVersion();
  }
  // The parent's mark is already cleared by now, so no unmarked transform is left below a marked
  // one, the rule that lets Moved stop early.
  placed.moved = false;
}

Vector3 Transform::PlacePosition() const {
  // Needs a parent and a fresh version; position() sees to both. The local position is already in
  // the parent's space, so the walk starts there.
  return placed_->position.Keep(placed_->version, parent_->Place(localPosition));
}

void Transform::set_position(Vector3 world) {
  localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

void Transform::SetPositionAndRotation(Vector3 world_position, Quaternion world_rotation) {
  set_position(world_position);
  localEulerAngles = world_rotation.eulerAngles();
  if (parent_)
    localEulerAngles.z -= parent_->worldRotationZ();
}

// Each level scales, rotates and translates in its own axes, so a stretched parent stretches a
// rotated child along the parent's axes.
inline Vector3 Transform::InParent(Vector3 local) const {
  // With scale 2, a turn of 180 and position (5, 0), the point (1, 0) scales to (2, 0), turns to
  // (-2, 0) and lands at (3, 0).
  const Vector3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
  return localPosition + transform_kept::Rotate(scaled, localEulerAngles.z, turn_);
}

Vector3 Transform::Place(Vector3 local) const {
  const Vector3 in_parent = InParent(local);
  return parent_ ? parent_->Place(in_parent) : in_parent;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  // A root places in one step: cheaper than asking whether the answer was kept.
  return parent_ ? KeptPoint(local) : InParent(local);
}

Vector3 Transform::KeptPoint(Vector3 local) const {
  Refresh();
  // The key pairs the version with the point, so an answer from before a move no longer matches.
  const transform_kept::PointAsked asked{placed_->version, local};
  if (const Vector3* kept = placed_->point.Find(asked))
    return *kept;
  return placed_->point.Keep(asked, Place(local));
}

Vector3 Transform::PlaceBack(Vector3 world) const {
  return placed_->inverse.Keep({placed_->version, world}, InverseTransformPoint(world));
}

Vector2 RectTransform::size() const {
  Vector2 parent_size{1920, 1080};
  if (auto* p = ComponentAs<RectTransform>(parent()))
    parent_size = p->size();
  // Anchors from 0 to 1 with a sizeDelta of -20 under a width of 1920 give 1900. Where both
  // anchors are equal the spread is 0, and the size is sizeDelta alone.
  return {parent_size.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
          parent_size.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

}  // namespace engine
