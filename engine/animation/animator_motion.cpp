// The motion curves an animator plays (engine/animation/animator.h): the value of each current
// state's curves, blended through a transition, set on the object or child each names, and the
// way a root position curve moves its object.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_parts.h"
#include "engine/objects/component_type.h"
#include "engine/objects/game_object.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/objects/tinted.h"
#include "engine/objects/transform.h"

namespace engine {
namespace {

using Values = std::array<float, 4>;

// What one curve sets in this phase; the curve names the object, the kind and the axes.
struct Pose {
  const MotionCurve* curve;
  Values value;
};

// The clip with motion curves that `state` of the layer plays, or null.
const AnimationClip* MovingClip(const AnimatorController& controller, const AnimatorLayer& data,
                                int state) {
  const AnimationClip* clip = animator_parts::ClipOf(controller, data, state);
  return clip && !clip->motion.empty() ? clip : nullptr;
}

bool SameTarget(const MotionCurve& a, const MotionCurve& b) {
  return a.kind == b.kind && a.path == b.path;
}

const MotionCurve* Matching(const AnimationClip* clip, const MotionCurve& curve) {
  if (!clip)
    return nullptr;
  for (const MotionCurve& own : clip->motion) {
    if (SameTarget(own, curve))
      return &own;
  }
  return nullptr;
}

bool IsRoot(const MotionCurve& curve) {
  return curve.kind == CurveKind::Position && curve.path.empty();
}

Values Mix(const Values& from, const Values& to, float t) {
  Values value;
  for (size_t i = 0; i < value.size(); ++i)
    value[i] = from[i] + (to[i] - from[i]) * t;
  return value;
}

double Seconds(int64_t us) {
  return static_cast<double>(us) / 1e6;
}

// Where the root curve has taken its object `time_us` into its state, counting every loop
// done.
Values RootWay(const AnimationClip& clip, const MotionCurve& curve, int64_t time_us) {
  if (!clip.loop || time_us <= clip.length_us)
    return clip.MotionAt(curve, Seconds(std::min(time_us, clip.length_us)));
  const int64_t loops = time_us / clip.length_us;
  const Values start = clip.MotionAt(curve, 0);
  const Values end = clip.MotionAt(curve, clip.length);
  Values way = clip.MotionAt(curve, Seconds(time_us - loops * clip.length_us));
  for (size_t i = 0; i < way.size(); ++i)
    way[i] += static_cast<float>(loops) * (end[i] - start[i]);
  return way;
}

// The descendant that `path` names child by child, or null.
Transform* Descendant(Transform& root, std::string_view path) {
  Transform* at = &root;
  while (at && !path.empty()) {
    const size_t slash = path.find('/');
    at = at->Find(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return at;
}

float Pick(const Values& value, int axes, int axis, float own) {
  return axis < axes ? value[static_cast<size_t>(axis)] : own;
}

void Set(Transform& target, const MotionCurve& curve, const Values& v) {
  switch (curve.kind) {
    case CurveKind::Position: {
      const Vector3 own = target.localPosition;
      if (RectTransform* rect = target.gameObject().rectTransform()) {
        rect->anchoredPosition = Vector2{v[0], v[1]};
        if (curve.axes > 2)
          target.localPosition = Vector3{own.x, own.y, v[2]};
        return;
      }
      target.localPosition = Vector3{v[0], v[1], Pick(v, curve.axes, 2, own.z)};
      return;
    }
    case CurveKind::Scale: {
      const Vector3 own = target.localScale;
      target.localScale = Vector3{v[0], v[1], Pick(v, curve.axes, 2, own.z)};
      return;
    }
    case CurveKind::Rotation: {
      const Vector3 own = target.localEulerAngles;
      target.localEulerAngles = Vector3{own.x, own.y, v[0]};
      return;
    }
    case CurveKind::Color:
      for (const auto& component : target.gameObject().components()) {
        Color* color = nullptr;
        if (auto* sprite = ComponentAs<SpriteRenderer>(component.get()))
          color = &sprite->color;
        else if (auto* tinted = ComponentAs<Tinted>(component.get()))
          color = &tinted->color;
        if (color)
          *color = {v[0], v[1], v[2], Pick(v, curve.axes, 3, color->a)};
      }
      return;
  }
}

// Moves the object by a root curve's way, in its own mirror: a figure turned by a negative
// scale walks its way the other way round.
void Move(Transform& target, int axes, const Values& way) {
  const Vector3 scale = target.localScale;
  const float dx = scale.x < 0 ? -way[0] : way[0];
  const float dy = scale.y < 0 ? -way[1] : way[1];
  if (RectTransform* rect = target.gameObject().rectTransform()) {
    const Vector2 at = rect->anchoredPosition;
    rect->anchoredPosition = Vector2{at.x + dx, at.y + dy};
    return;
  }
  const Vector3 at = target.localPosition;
  target.localPosition = Vector3{at.x + dx, at.y + dy, axes > 2 ? at.z + way[2] : at.z};
}

// The poses of one animator's step: main thread only, and nothing ApplyMotion calls comes back to
// it, so one list serves every animator. Its room is taken with the program, for more curves
// than any clip of the game moves at once, so that a first clip with more of them than any
// before it takes nothing from the heap in a frame.
std::vector<Pose> ReservedPoses() {
  std::vector<Pose> poses;
  poses.reserve(256);
  return poses;
}
std::vector<Pose> poses = ReservedPoses();

}  // namespace

void Animator::ApplyMotion(const AnimatorController& controller) {
  poses.clear();
  const auto put = [&](const MotionCurve& curve, const Values& value) {
    if (applyRootMotion && IsRoot(curve))
      return;
    for (Pose& pose : poses) {
      if (SameTarget(*pose.curve, curve)) {
        pose = {&curve, value};  // a later layer's over an earlier one's
        return;
      }
    }
    poses.push_back({&curve, value});
  };
  Values root_way{};
  bool rooted = false;
  int root_axes = 2;  // a z of the way only when a root curve has one
  const size_t count = std::min(layers_.size(), controller.layers.size());
  for (size_t i = 0; i < count; ++i) {
    Layer& layer = layers_[i];
    const AnimatorLayer& data = controller.layers[i];
    const AnimationClip* const left = MovingClip(controller, data, layer.state);
    const AnimationClip* const entered =
        layer.next >= 0 ? MovingClip(controller, data, layer.next) : nullptr;
    const float t = layer.transition_length_us > 0
                        ? std::clamp(static_cast<float>(layer.transition_us) /
                                         static_cast<float>(layer.transition_length_us),
                                     0.0f, 1.0f)
                        : 1.0f;
    if (entered) {
      for (const MotionCurve& curve : entered->motion) {
        const Values next = entered->MotionAt(curve, Seconds(layer.next_time_us));
        const MotionCurve* from = Matching(left, curve);
        put(curve, from ? Mix(left->MotionAt(*from, Seconds(layer.time_us)), next, t) : next);
      }
    }
    if (left) {
      for (const MotionCurve& curve : left->motion) {
        if (!Matching(entered, curve))
          put(curve, left->MotionAt(curve, Seconds(layer.time_us)));
      }
    }
    if (!applyRootMotion)
      continue;
    // The root moves by the state entered once it has a root curve, else by the one left.
    const bool by_entered = entered && std::ranges::any_of(entered->motion, IsRoot);
    const AnimationClip* clip = by_entered ? entered : left;
    const int state = by_entered ? layer.next : layer.state;
    const int64_t now = by_entered ? layer.next_time_us : layer.time_us;
    if (!clip)
      continue;
    const auto root = std::ranges::find_if(clip->motion, IsRoot);
    if (root == clip->motion.end())
      continue;
    // A state entered anew, or one whose time went back (entered again), starts its way at 0.
    const int64_t since =
        layer.root_state == state && layer.root_time_us <= now ? layer.root_time_us : 0;
    const Values to = RootWay(*clip, *root, now);
    const Values from = RootWay(*clip, *root, since);
    for (size_t axis = 0; axis < root_way.size(); ++axis)
      root_way[axis] += to[axis] - from[axis];
    rooted = true;
    root_axes = std::max(root_axes, root->axes);
    layer.root_state = state;
    layer.root_time_us = now;
  }
  Transform& own = transform();
  for (const Pose& pose : poses) {
    Transform* target = pose.curve->path.empty() ? &own : Descendant(own, pose.curve->path);
    if (!target) {
      // Said once per curve: a look through the few said, and no text made each phase.
      if (std::ranges::find(unplaced_, pose.curve) != unplaced_.end())
        continue;
      unplaced_.push_back(pose.curve);
      LogOnce("Animator on '" + name() + "': a " + CurveKindName(pose.curve->kind) +
              " curve names a missing child '" + pose.curve->path + "'");
      continue;
    }
    Set(*target, *pose.curve, pose.value);
  }
  if (rooted)
    Move(own, root_axes, root_way);
}

}  // namespace engine
