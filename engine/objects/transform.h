// Placement of a game object: local position, rotation and scale, a parent and ordered children.
//
// The game is 2D: rotation is Euler angles in degrees and the world placement composes scale,
// then rotation about z, then translation, down the parent chain. First children draw beneath
// later ones, so the sibling order matters to the user interface. The world answers are kept
// while nothing placing them changed (engine/objects/transform_kept.h), each the very answer the
// walk up the parents gives.
//
//   child->transform().SetParent(&car->transform(), /*world_position_stays=*/false);
//   child->transform().localPosition = {1.4f, 0.2f, 0};
//   engine::Vector3 smoke_at = child->transform().position();
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/math.h"
#include "engine/math/quaternion.h"
#include "engine/memory/forgotten_on_copy.h"
#include "engine/memory/kept_blocks.h"
#include "engine/objects/change_counts.h"
#include "engine/objects/component.h"
#include "engine/objects/transform_kept.h"
#include "engine/objects/watched.h"

namespace engine {

class Scene;
class Transform;

// The kind of change of one number of a transform's local placement: a change counts a placement
// change, as other Watched fields count theirs, and also marks the transform's world placement,
// and its children's, to be worked out again when next asked, so a transform that did not move
// answers at once however much moved elsewhere.
template <int Index>
struct PlacementMark {
  static void Count(const Watched<float, PlacementMark>& number);
};

// A transform's local position, turn or scale: reads and writes as a Watched vector, component by
// component, each change told to the transform it places. A template of the vector it holds, as
// Watched is, so that the vector's operators are found for it.
template <class V>
struct PlacementVectorOf {
  PlacementVectorOf(Transform& owner, V v) : x(v.x), y(v.y), z(v.z), placed(&owner) {}
  PlacementVectorOf(const PlacementVectorOf&) = delete;
  PlacementVectorOf& operator=(const PlacementVectorOf& other) { return *this = other.get(); }
  PlacementVectorOf& operator=(V v) {
    x = v.x;
    y = v.y;
    z = v.z;
    return *this;
  }
  operator V() const { return get(); }  // NOLINT: reads as the value it holds
  V get() const { return {x.get(), y.get(), z.get()}; }
  float magnitude() const { return get().magnitude(); }
  PlacementVectorOf& operator+=(V d) { return *this = get() + d; }
  PlacementVectorOf& operator-=(V d) { return *this = get() - d; }

  Watched<float, PlacementMark<0>> x;
  Watched<float, PlacementMark<1>> y;
  Watched<float, PlacementMark<2>> z;
  // The transform this vector places, told of each change.
  Transform* const placed;
};
using PlacementVector = PlacementVectorOf<Vector3>;

class Transform : public Component {
 public:
  // Not copied: its placement vectors tell it of their changes (a copy's placement is copied by
  // assignment, engine/objects/clone.cpp).
  Transform() = default;
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  // From the kept blocks: an object's first child, given in the middle of a level, takes no room
  // from the heap.
  using Children = std::vector<Transform*, KeptAllocator<Transform*>>;

  Transform* parent() const { return parent_; }
  // Re-parents; with `world_position_stays` the world placement is kept by adjusting the local
  // one, otherwise the local values stay as they are. A null parent makes the object a root of
  // its scene.
  void SetParent(Transform* parent, bool world_position_stays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const Children& children() const { return children_; }
  // A direct child by name, or null.
  Transform* Find(std::string_view name) const;
  Transform* root();

  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Counted as Watched fields are, and told to this transform: the world answers below are kept
  // while neither these nor a parent's changed.
  PlacementVector localPosition{*this, {}};
  PlacementVector localEulerAngles{*this, {}};
  PlacementVector localScale{*this, {1, 1, 1}};

  // The world position. A root's world answers are its local ones; the others are kept while
  // nothing placing them changed, and given without a call.
  Vector3 position() const;
  void set_position(Vector3 world);
  // Sets the world position and rotation; of the rotation, only the turn about z composes with
  // the parents' (the game is 2D), the other two angles are taken as local ones.
  void SetPositionAndRotation(Vector3 world_position, Quaternion world_rotation);
  Vector3 lossyScale() const;
  // The world turn about z, in degrees.
  float worldRotationZ() const;
  // A number that stays while the world placement does (neither this transform's local placement
  // nor a parent's changed) and is never handed out again: an answer worked out from the
  // placement can be kept with it.
  uint64_t placementVersion() const;

  // A point in this transform's local space, in world space, and back. Across an axis scaled to
  // 0 the way back gives 0.
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

 private:
  friend class GameObject;
  friend class World;
  friend class SceneManager;
  template <int>
  friend struct PlacementMark;
  void SetSceneOfTree(Scene* scene);
  // Marks the world placement of this transform and of everything below it to be worked out
  // again. Below a marked transform every one is marked, so the marking stops at one.
  void Moved();

  // The walk up the parents that places a point, keeping nothing, and its one step into the
  // parent's space and back.
  Vector3 Place(Vector3 local) const;
  Vector3 InParent(Vector3 local) const;
  Vector3 OutOfParent(Vector3 in_parent) const;

  // The kept answers (engine/objects/transform_kept.h). Refresh brings the kept placement of this
  // transform and its parents up to date: at once when neither its placement nor a parent's
  // changed since it was last worked out.
  void Refresh() const;
  void Recheck() const;
  Vector3 PlacePosition() const;
  // A point placed by the walk, or kept from the last time it was asked for; kept apart from
  // TransformPoint, whose roots need none of it.
  [[gnu::noinline]] Vector3 KeptPoint(Vector3 local) const;
  // A world point placed back in this transform's space, or kept from the last time it was asked
  // for: a child moving under still parents is placed back in its own step alone.
  Vector3 KeptInverse(Vector3 world) const;
  // Places `world` back anew and keeps it.
  [[gnu::noinline]] Vector3 PlaceBack(Vector3 world) const;

  Transform* parent_ = nullptr;
  Children children_;
  mutable transform_kept::Turn turn_;       // for localEulerAngles.z
  mutable transform_kept::Turn turn_back_;  // for -localEulerAngles.z
  mutable ForgottenOnCopy<transform_kept::Placed> placed_;
};

// The rectangle placement of a user-interface element inside its parent rectangle.
class RectTransform : public Transform {
 public:
  // Watched (engine/objects/watched.h): the pointer's hit test is kept while no rectangle moves.
  // They count RectChanges, not LayoutChanges: a panel sliding across the screen leaves the
  // answers that read no rectangle (the main camera, the 2D point tests) kept.
  Watched<Vector2, RectChanges> anchorMin = Vector2{0.5f, 0.5f};
  Watched<Vector2, RectChanges> anchorMax = Vector2{0.5f, 0.5f};
  Watched<Vector2, RectChanges> pivot = Vector2{0.5f, 0.5f};
  Watched<Vector2, RectChanges> anchoredPosition;
  Watched<Vector2, RectChanges> sizeDelta = Vector2{100, 100};

  // The size of the rectangle: the parent's size times the anchors' spread, plus sizeDelta. A
  // rectangle without a rectangle parent measures against the screen.
  Vector2 size() const;
};

// The kept answers, inline: most questions are answered without a call.

inline void Transform::Refresh() const {
  if (placed_->moved)
    Recheck();
}

inline void Transform::Moved() {
  if (placed_->moved)
    return;
  placed_->moved = true;
  for (Transform* child : children_)
    child->Moved();
}

template <int Index>
inline void PlacementMark<Index>::Count(const Watched<float, PlacementMark>& number) {
  static_assert(std::is_standard_layout_v<PlacementVector> &&
                offsetof(PlacementVector, y) == sizeof(float) &&
                offsetof(PlacementVector, z) == 2 * sizeof(float));
  PlacementChanges::Count();
  const auto* vector = reinterpret_cast<const PlacementVector*>(
      reinterpret_cast<const char*>(&number) - Index * sizeof(float));
  vector->placed->Moved();
}

inline Vector3 Transform::position() const {
  if (!parent_)
    return localPosition;
  Refresh();
  const Vector3* kept = placed_->position.Find(placed_->version);
  return kept ? *kept : PlacePosition();
}

inline Vector3 Transform::lossyScale() const {
  if (!parent_)
    return localScale;
  Refresh();
  return placed_->lossy_scale;
}

inline float Transform::worldRotationZ() const {
  if (!parent_)
    return localEulerAngles.z + 0.0f;  // as the walk adds it: a turn of -0 is given as 0
  Refresh();
  return placed_->rotation_z;
}

inline uint64_t Transform::placementVersion() const {
  Refresh();
  return placed_->version;
}

inline Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // The parents' share is the same walk, kept with their placement: a pointer resting over a
  // moving child is placed back up the still parents once.
  return OutOfParent(parent_ ? parent_->KeptInverse(world) : world);
}

inline Vector3 Transform::KeptInverse(Vector3 world) const {
  Refresh();
  const Vector3* kept = placed_->inverse.Find({placed_->version, world});
  return kept ? *kept : PlaceBack(world);
}

inline Vector3 Transform::OutOfParent(Vector3 in_parent) const {
  const Vector3 d =
      transform_kept::Rotate(in_parent - localPosition, -localEulerAngles.z, turn_back_);
  const Vector3 s = localScale;
  return {s.x ? d.x / s.x : 0, s.y ? d.y / s.y : 0, s.z ? d.z / s.z : 0};
}

}  // namespace engine
