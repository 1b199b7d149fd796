#include "engine/physics/physics2d_kept.h"

#include "engine/objects/change_counts.h"
#include "engine/objects/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/queried_2d.h"

namespace engine {

Collider2D* KeptOverlapPoint::FindAnew(Vector2 point, int layer_mask) {
  const uint64_t layout = LayoutChanges::count();
  placement_changes_ = PlacementChanges::count();
  point_ = point;
  if (layout != layout_changes_ || layer_mask != layer_mask_) {
    // Colliders came, went or were switched, or other layers are asked: the list is made anew.
    layout_changes_ = layout;
    layer_mask_ = layer_mask;
    in_query_.clear();
    ForEachQueried2D(layer_mask, [this](Collider2D& collider) {
      in_query_.push_back({&collider, &collider.transform(), 0});
    });
  }
  return SearchFrom(0);
}

Collider2D* KeptOverlapPoint::Retest(size_t first) {
  // The first of the moved colliders now holding the point is the hit, and the hit moving off it
  // leaves the search to go on beyond it.
  const size_t deciding = Deciding();
  for (size_t i = first; i < deciding; ++i) {
    Entry& entry = in_query_[i];
    const uint64_t version = entry.placed->placementVersion();
    if (version == entry.placement_version)
      continue;
    entry.placement_version = version;
    if (entry.collider->OverlapPoint(point_)) {
      hit_ = i;
      return entry.collider;
    }
    if (i == hit_)
      return SearchFrom(i + 1);
  }
  return Hit();
}

Collider2D* KeptOverlapPoint::SearchFrom(size_t from) {
  for (hit_ = from; hit_ < in_query_.size(); ++hit_) {
    Entry& entry = in_query_[hit_];
    const bool holds = entry.collider->OverlapPoint(point_);
    entry.placement_version = entry.placed->placementVersion();
    if (holds)
      return entry.collider;
  }
  return nullptr;
}

}  // namespace engine
