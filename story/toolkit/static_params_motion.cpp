/*
 * Step routines that move, turn and resize objects a little each frame. Each loop takes its first
 * step untested, waits for the frame's end, then tests for arrival before stepping again; the
 * endless Scale has no such test. Objects are held by handles and checked on every pass, because
 * they may be destroyed while the routine waits. The quaternion helpers serve Rotate alone.
 */
#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/math/quaternion.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/time/time.h"
#include "story/drag/drag_game_child.h"
#include "story/toolkit/plane.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {
namespace {

constexpr float kCloseEnough = 0.005f;
constexpr float kHomeEnough = 0.05f;

float FrameDelta() {
  return static_cast<float>(engine::Time::deltaTime());
}

// The rotation the object shows: its own turns about x and y, and about z with its parents'
// (the only turn the 2D placement composes).
engine::Quaternion WorldRotation(const engine::Transform& t) {
  return engine::Quaternion::Euler(
      {t.localEulerAngles.x, t.localEulerAngles.y, t.worldRotationZ()});
}

void SetWorldRotation(engine::Transform& t, engine::Quaternion rotation) {
  const engine::Vector3 angles = rotation.eulerAngles();
  // The stored angles are local, so the parent's turn comes off: a world turn of 90 under a parent
  // at 30 is stored as 60.
  const float parent_z = t.parent() ? t.parent()->worldRotationZ() : 0;
  t.localEulerAngles = {angles.x, angles.y, angles.z - parent_z};
}

float Dot(engine::Quaternion a, engine::Quaternion b) {
  return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

// Normalised linear interpolation along the shorter way.
engine::Quaternion Nlerp(engine::Quaternion a, engine::Quaternion b, float factor) {
  // On a long frame the factor can pass 1; the clamp stops the turn at the target.
  const float t = std::clamp(factor, 0.0f, 1.0f);
  // A quaternion and its negative are the same rotation; flipping b when the dot is negative
  // avoids the long way round.
  const float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
  engine::Quaternion q = {a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t,
                          a.z + (sign * b.z - a.z) * t, a.w + (sign * b.w - a.w) * t};
  const float length = std::sqrt(Dot(q, q));
  // A blend of length zero cannot be normalised, so the target is taken instead.
  return length > 0 ? engine::Quaternion{q.x / length, q.y / length, q.z / length, q.w / length}
                    : b;
}

}  // namespace

engine::Routine StaticParams::MoveToCorrectPlace(TransformRef _from, TransformRef _to) {
  // Hands back the three-argument routine itself, with no extra step around it.
  return MoveToCorrectPlace(_from, _to, 5);
}

engine::Routine StaticParams::MoveToCorrectPlace(TransformRef _from, TransformRef _to,
                                                 float _speed) {
  for (bool first = true; _from && _to; first = false) {
    // Read again on each pass, so a target that moves is followed.
    const engine::Vector3 target = _to->position();
    if (!first && PlaneDistance(_from->position(), target) <= kCloseEnough)
      co_return;
    // At speed 5 and a 0.02 s frame the factor is 0.1: 10 units away becomes 9, then 8.1. The
    // steps shrink with the distance, so arrival is a threshold and not an exact landing.
    PlaceInPlane(*_from, engine::Lerp(_from->position(), target, _speed * FrameDelta()));
    co_yield engine::WaitForEndOfFrame();
  }
}

engine::Routine StaticParams::MoveToCorrectPlace(TransformRef _from, engine::Vector3 _to,
                                                 float _speed) {
  for (bool first = true; _from; first = false) {
    if (!first && PlaneDistance(_from->position(), _to) <= kCloseEnough)
      co_return;
    PlaceInPlane(*_from, engine::Lerp(_from->position(), {_to.x, _to.y, 0}, _speed * FrameDelta()));
    co_yield engine::WaitForEndOfFrame();
  }
}

engine::Routine StaticParams::MoveToCorrectPlaceTowards(TransformRef _from, TransformRef _to,
                                                        float _speed) {
  for (bool first = true; _from && _to; first = false) {
    const engine::Vector3 here = _from->position();
    const engine::Vector3 target = _to->position();
    if (!first && PlaneDistance(here, target) <= kCloseEnough)
      co_return;
    // Both depths are zeroed so that a difference in depth uses up none of the step. At speed 4 a
    // 0.02 s frame moves 0.08 units, and the last step lands on the target.
    PlaceInPlane(*_from, engine::MoveTowards({here.x, here.y, 0}, {target.x, target.y, 0},
                                             _speed * FrameDelta()));
    co_yield engine::WaitForEndOfFrame();
  }
}

engine::Routine StaticParams::MoveBack(TransformRef _objectToMove) {
  if (!_objectToMove)
    co_return;
  const engine::Handle<DragGame_Child> piece =
      _objectToMove->gameObject().GetComponent<DragGame_Child>();
  if (!piece) {
    engine::Log::Warning("StaticParams: " + _objectToMove->gameObject().name() +
                         " is no drag piece to move back");
    co_return;
  }
  // Set before the first wait, so other code already sees the piece as unplaced and busy while it
  // glides.
  piece->placed = false;
  piece->busyBack = true;
  for (bool first = true; _objectToMove && piece; first = false) {
    const engine::Vector3 home = {piece->defaultPosition.x, piece->defaultPosition.y, 0};
    // Ten times wider than kCloseEnough, so the glide's slow tail is cut short; the piece stays
    // where it is, up to 0.05 from home.
    if (!first && PlaneDistance(_objectToMove->position(), home) <= kHomeEnough) {
      piece->busyBack = false;
      if (auto* sprite = _objectToMove->gameObject().GetComponent<engine::SpriteRenderer>())
        sprite->sortingOrder = 1;
      co_return;
    }
    PlaceInPlane(*_objectToMove, engine::Lerp(_objectToMove->position(), home, 5 * FrameDelta()));
    co_yield engine::WaitForEndOfFrame();
  }
}

engine::Routine StaticParams::Rotate(TransformRef _from, TransformRef _to) {
  for (bool first = true; _from && _to; first = false) {
    const engine::Quaternion target = WorldRotation(*_to);
    const engine::Quaternion now = WorldRotation(*_from);
    // The absolute value accepts either sign of the same rotation. The dot is the cosine of half
    // the angle between them, so this limit is a remaining turn of about 0.16 degrees.
    if (!first && std::abs(Dot(now, target)) > 0.999999f)
      co_return;
    SetWorldRotation(*_from, Nlerp(now, target, FrameDelta()));
    co_yield engine::WaitForEndOfFrame();
  }
}

engine::Routine StaticParams::Scale(TransformRef _from, TransformRef _to) {
  // Ends by itself only when one of the objects is gone; until then it keeps following the
  // target's current scale.
  while (_from && _to) {
    _from->localScale = engine::Lerp(_from->localScale, _to->localScale, FrameDelta());
    co_yield engine::WaitForEndOfFrame();
  }
}

engine::Routine StaticParams::Scale(TransformRef _from, engine::Vector3 _to) {
  return Scale(_from, _to, 4);
}

engine::Routine StaticParams::Scale(TransformRef _from, engine::Vector3 _to, float _speed) {
  // engine::Approximately has a floor near zero, so a scale towards 0 ends too.
  for (bool first = true; _from; first = false) {
    if (!first && engine::Approximately(_from->localScale.x, _to.x))
      co_return;
    // At speed 4 and a 0.05 s frame the factor is 0.2, so a scale of 1 shrinking to 0 goes 0.8,
    // 0.64, 0.512.
    _from->localScale = engine::Lerp(_from->localScale, _to, _speed * FrameDelta());
    co_yield engine::WaitForEndOfFrame();
  }
}

}  // namespace Bomsel
