// A point test asked again and again, as for a pointer each frame: the answer of
// Physics2D::OverlapPoint, kept, and worked out anew only as far as what changed asks.
//
// While no collider came, went, was switched, resized or moved to another layer (LayoutChanges,
// engine/objects/change_counts.h), the colliders in query are the same in the same order and are
// kept as a list, so a point that moves (a still pointer over a moving camera) is tested against
// them without asking each whether it takes part. While the point also stays, the colliders that
// decide the answer are the ones found before it (those made after the hit) and the hit itself,
// or all of them with no hit; each is kept with its placement's version
// (Transform::placementVersion), and only one whose version moved on is tested again. A pointer
// resting over a scene where other things move is then answered without testing any collider.
//
//   KeptOverlapPoint kept;
//   Collider2D* hit = kept.Find({x, y}, camera->cullingMask);   // each frame
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/math.h"
#include "engine/objects/change_counts.h"
#include "engine/objects/transform.h"

namespace engine {

class Collider2D;

class KeptOverlapPoint {
 public:
  // The first collider holding `point` on a layer of `layer_mask`, as Physics2D::OverlapPoint
  // finds it, or null. Inline, as the mouse asks it every frame and most frames only look at
  // what they kept.
  Collider2D* Find(Vector2 point, int layer_mask) {
    if (LayoutChanges::count() != layout_changes_ || layer_mask != layer_mask_ ||
        !SameBits(point, point_)) {
      return FindAnew(point, layer_mask);
    }
    const uint64_t placement = PlacementChanges::count();
    if (placement != placement_changes_) {
      placement_changes_ = placement;
      // Only a collider that moved can answer otherwise than it did.
      const size_t deciding = Deciding();
      for (size_t i = 0; i < deciding; ++i) {
        if (in_query_[i].placed->placementVersion() != in_query_[i].placement_version)
          return Retest(i);
      }
    }
    return Hit();
  }

 private:
  struct Entry {
    Collider2D* collider;
    const Transform* placed;  // the collider's own
    // The placement's version at which it was last tested against the point; kept for the
    // entries up to the hit only.
    uint64_t placement_version;
  };
  Collider2D* Hit() const { return hit_ < in_query_.size() ? in_query_[hit_].collider : nullptr; }
  // How many of the colliders in query decide the answer: those up to the hit and the hit itself,
  // or all of them with no hit.
  size_t Deciding() const { return std::min(hit_ + 1, in_query_.size()); }
  // The point, the layers or the colliders in query changed: the answer is searched again.
  Collider2D* FindAnew(Vector2 point, int layer_mask);
  // Tests again the colliders up to the hit that moved, from `first`, the first of them.
  Collider2D* Retest(size_t first);
  // Tests the colliders in query from `from` on, the first holding the point being the hit.
  Collider2D* SearchFrom(size_t from);

  uint64_t layout_changes_ = 0;  // never a count: the first test is always made
  uint64_t placement_changes_ = 0;
  Vector2 point_;
  int layer_mask_ = 0;
  // The colliders in query, in the order they are found (the one made last first).
  std::vector<Entry> in_query_;
  // Where the hit stands among them; their count when none holds the point.
  size_t hit_ = 0;
};

}  // namespace engine
