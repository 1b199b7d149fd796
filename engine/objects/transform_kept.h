// What a transform keeps of its world placement between questions (engine/objects/transform.h),
// so that objects that stand still are not placed up their parents again every frame.
//
// Each answer is the very one the walk up the parents gives, bit for bit: the scale and turn
// compose the parent's kept ones in the walk's own order, and points (the position among them)
// are placed by the walk itself and kept with the point they were asked for. The page of every
// kept answer, with its key and its test, is engine/objects/change_counts.h.
//
//   if (const Vector3* kept = placed.inverse.Find({placed.version, world})) return *kept;
#pragma once

#include <bit>
#include <cstdint>

#include "engine/math/math.h"
#include "engine/memory/kept_answer.h"

namespace engine {

class Transform;

namespace transform_kept {

// A turn by `degrees` about z, with its cosine and sine worked out once for that angle: most
// objects never turn, and placing a point up the parents asks for them at every level, for every
// collider and every point a frame.
struct Turn {
  uint32_t degrees_bits = 0;  // the angle, bit for bit, that cos and sin belong to
  float cos = 1;
  float sin = 0;
};
Turn TurnBy(float degrees);
// `v` turned by `degrees` about z, with the cosine and sine kept in `kept` for that angle.
inline Vector3 Rotate(Vector3 v, float degrees, Turn& kept) {
  if (std::bit_cast<uint32_t>(degrees) != kept.degrees_bits)
    kept = TurnBy(degrees);
  return {v.x * kept.cos - v.y * kept.sin, v.x * kept.sin + v.y * kept.cos, v.z};
}

// A point asked at one version of the placement, told apart bit for bit.
struct PointAsked {
  uint64_t version = 0;  // never a version: nothing is kept at first
  Vector3 point;
  bool operator==(const PointAsked& other) const {
    return version == other.version && SameBits(point, other.point);
  }
};

// The world placement worked out once and kept while neither the transform's local placement nor
// any parent's changed.
struct Placed {
  // Whether the transform's local placement or a parent's changed since the answers were last
  // worked out (engine/objects/transform.h): when it did not, they stand as they are.
  bool moved = true;
  // A process-wide number, new each time the answers are worked out anew; 0 before the first.
  uint64_t version = 0;
  // What the answers were worked out from: the parent as it then stood, and the local placement
  // bit for bit.
  const Transform* parent = nullptr;
  uint64_t parent_version = 0;
  Vector3 local_position, local_scale;
  float local_turn = 0;
  // The answers: the scale and turn for `version`, the position by the version it belongs to,
  // the last point placed and the last point placed back.
  Vector3 lossy_scale;
  float rotation_z = 0;
  KeptAnswer<uint64_t, Vector3> position;
  KeptAnswer<PointAsked, Vector3> point;
  KeptAnswer<PointAsked, Vector3> inverse;
};

}  // namespace transform_kept
}  // namespace engine
