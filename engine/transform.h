// Placement of a game object: local position, rotation and scale, a parent and ordered children.
//
// The game is 2D: rotation is Euler angles in degrees and the world placement composes scale,
// then rotation about z, then translation, down the parent chain. First children draw beneath
// later ones, so the sibling order matters to the user interface.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/math/math.h"
#include "engine/math/quaternion.h"
#include "engine/memory/forgotten_on_copy.h"
#include "engine/memory/kept_blocks.h"
#include "engine/objects/component.h"
#include "engine/objects/watched.h"

namespace engine {

class Scene;

class Transform : public Component {
 public:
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

  // Watched (engine/objects/watched.h): answers worked out from the placement are kept while it
  // stays.
  Watched<Vector3, PlacementChanges> localPosition;
  Watched<Vector3, PlacementChanges> localEulerAngles;
  Watched<Vector3, PlacementChanges> localScale = Vector3{1, 1, 1};

  // A root's answers are its local ones, the others are kept (Placed): either is given without a
  // call while nothing changed.
  Vector3 position() const {
    if (!parent_)
      return localPosition;
    Refresh();
    return placed_->position_version == placed_->version ? placed_->position : PlacePosition();
  }
  void set_position(Vector3 world);
  // Sets the world position and rotation; of the rotation, only the turn about z composes with
  // the parents' (the game is 2D), the other two angles are taken as local ones.
  void SetPositionAndRotation(Vector3 world_position, Quaternion world_rotation);
  Vector3 lossyScale() const {
    if (!parent_)
      return localScale;
    Refresh();
    return placed_->lossy_scale;
  }
  float worldRotationZ() const {
    if (!parent_)
      return localEulerAngles.z + 0.0f;  // as the walk adds it: a turn of -0 is given as 0
    Refresh();
    return placed_->rotation_z;
  }
  // A number that stays while the world placement does (neither this transform's local placement
  // nor a parent's changed) and is never handed out again: an answer worked out from the
  // placement can be kept with it.
  uint64_t placementVersion() const {
    Refresh();
    return placed_->version;
  }

  // A point in this transform's local space, in world space, and back. Across an axis scaled to
  // 0 the way back gives 0.
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const {
    // The parents' share is the same walk, kept with their placement: a pointer resting over a
    // moving child is placed back up the still parents once.
    return OutOfParent(parent_ ? parent_->KeptInverse(world) : world);
  }

 private:
  friend class GameObject;
  friend class World;
  friend class SceneManager;
  void SetSceneOfTree(Scene* scene);
  // A turn by `degrees` about z, with its cosine and sine worked out once for that angle: most
  // objects never turn, and placing a point up the parents asks for them at every level, for
  // every collider and every point a frame.
  struct Turn {
    uint32_t degrees_bits = 0;  // the angle, bit for bit, that cos and sin belong to
    float cos = 1;
    float sin = 0;
  };
  static Vector3 Rotate(Vector3 v, float degrees, Turn& kept) {
    if (std::bit_cast<uint32_t>(degrees) != kept.degrees_bits)
      kept = TurnBy(degrees);
    return {v.x * kept.cos - v.y * kept.sin, v.x * kept.sin + v.y * kept.cos, v.z};
  }
  static Turn TurnBy(float degrees);

  // The world placement worked out once and kept while neither this transform's local placement
  // nor any parent's changed, so objects that stand still are not placed up their parents again
  // every frame. Each answer is the very one the walk up the parents gives, bit for bit: the
  // scale and turn compose the parent's kept ones in the walk's own order, and points (the
  // position among them) are placed by the walk itself and kept with the point they were asked
  // for.
  struct Placed {
    // The count of placement changes (process-wide, only growing) at which this transform and
    // its parents were last found as they were worked out: until it moves on, nothing changed.
    uint64_t checked_at = 0;
    // A process-wide number, new each time the answers are worked out anew; 0 before the first.
    uint64_t version = 0;
    // What the answers were worked out from: the parent as it then stood, and the local
    // placement bit for bit.
    const Transform* parent = nullptr;
    uint64_t parent_version = 0;
    Vector3 local_position, local_scale;
    float local_turn = 0;
    // The answers.
    Vector3 lossy_scale;
    float rotation_z = 0;
    uint64_t position_version = 0;  // the version `position` belongs to
    Vector3 position;
    uint64_t point_version = 0;  // the version the last placed point belongs to
    Vector3 point_in, point_out;
    uint64_t inverse_version = 0;  // the version the last point placed back belongs to
    Vector3 inverse_in, inverse_out;
  };
  // Brings the kept placement of this transform and its parents up to date: at once when no
  // placement changed anywhere since it was last found as it was worked out.
  void Refresh() const {
    if (placed_->checked_at != PlacementChanges::count())
      Recheck();
  }
  void Recheck() const;
  Vector3 PlacePosition() const;
  // The walk up the parents that places a point, keeping nothing, and its one step into the
  // parent's space.
  Vector3 Place(Vector3 local) const;
  Vector3 InParent(Vector3 local) const;
  // A point placed by the walk, or kept from the last time it was asked for; kept apart from
  // TransformPoint, whose roots need none of it.
  [[gnu::noinline]] Vector3 KeptPoint(Vector3 local) const;
  // A world point placed back in this transform's space, or kept from the last time it was asked
  // for: a child moving under still parents is placed back in its own step alone.
  Vector3 KeptInverse(Vector3 world) const {
    Refresh();
    const Placed& placed = *placed_;
    if (placed.inverse_version == placed.version && SameBits(placed.inverse_in, world))
      return placed.inverse_out;
    return PlaceBack(world);
  }
  // Places `world` back anew and keeps it.
  [[gnu::noinline]] Vector3 PlaceBack(Vector3 world) const;
  // A point of the parent's space in this transform's own: the walk's one step back.
  Vector3 OutOfParent(Vector3 in_parent) const {
    const Vector3 d = Rotate(in_parent - localPosition, -localEulerAngles.z, turn_back_);
    const Vector3 s = localScale;
    return {s.x ? d.x / s.x : 0, s.y ? d.y / s.y : 0, s.z ? d.z / s.z : 0};
  }

  Transform* parent_ = nullptr;
  Children children_;
  mutable Turn turn_;       // for localEulerAngles.z
  mutable Turn turn_back_;  // for -localEulerAngles.z
  mutable ForgottenOnCopy<Placed> placed_;
};

// The rectangle placement of a user-interface element inside its parent rectangle.
class RectTransform : public Transform {
 public:
  // Watched (engine/objects/watched.h): the pointer's hit test is kept while no rectangle moves.
  Watched<Vector2> anchorMin = Vector2{0.5f, 0.5f};
  Watched<Vector2> anchorMax = Vector2{0.5f, 0.5f};
  Watched<Vector2> pivot = Vector2{0.5f, 0.5f};
  Watched<Vector2> anchoredPosition;
  Watched<Vector2> sizeDelta = Vector2{100, 100};

  // The size of the rectangle: the parent's size times the anchors' spread, plus sizeDelta. A
  // rectangle without a rectangle parent measures against the screen.
  Vector2 size() const;
};

}  // namespace engine
