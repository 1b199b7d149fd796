/*
 * Turns a controller as read from data into one that animators can run without further checks of
 * its indices, and samples its clips' curves. LinkController drives a Checker over parameters,
 * clips and layers, which drops or repairs bad entries and replaces names by indices; FillFacts
 * then derives the times and flags that steps read. The order matters, because an index is only
 * good once the list it points into has stopped shrinking. OpacityAt and MotionAt share one
 * sampler, which relies on the keys having been sorted by these checks.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/log.h"
#include "engine/math/remainder.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// Text for log lines: std::to_string writes six decimals, then the trailing zeros go, and a bare
// point after them. So 1.500000 becomes "1.5" and 100.000000 becomes "100", the point keeping the
// zeros before it from being trimmed.
std::string Number(double value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.')
    text.pop_back();
  return text;
}

int StateIndex(const AnimatorLayer& layer, std::string_view name) {
  for (size_t i = 0; i < layer.states.size(); ++i) {
    if (layer.states[i].name == name)
      return static_cast<int>(i);
  }
  return -1;
}

bool IsBoolLike(AnimatorParameterType type) {
  return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
}

// Bool and Trigger parameters take only If and IfNot, Int and Float take Greater and Less, and
// only Int takes Equals and NotEqual.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
  switch (mode) {
    case AnimatorConditionMode::If:
    case AnimatorConditionMode::IfNot:
      return IsBoolLike(type);
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less:
      return !IsBoolLike(type);
    case AnimatorConditionMode::Equals:
    case AnimatorConditionMode::NotEqual:
      return type == AnimatorParameterType::Int;
  }
  return false;
}

// Where `time` falls among `keys` (sorted by time, at least one): mix(a, b, t) of the keys
// around it and the share of the way from a to b, the first key before them all and the last
// after.
template <class Key, class Mix>
auto Sample(const std::vector<Key>& keys, double time, Mix mix) {
  // Finds the first key strictly later than the time, so a time exactly on a key belongs to that
  // key. Of two keys at one time the later in the list wins, which lets a curve jump.
  const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                      [](double t, const Key& key) { return t < key.time; });
  if (after == keys.begin())
    return mix(keys.front(), keys.front(), 0.0);
  if (after == keys.end())
    return mix(keys.back(), keys.back(), 0.0);
  const Key& a = *(after - 1);
  const Key& b = *after;
  // The divisor is above 0, since a.time <= time < b.time here. With keys at 1 s and 3 s, a time
  // of 1.5 s gives a share of 0.25.
  return mix(a, b, (time - a.time) / (b.time - a.time));
}

// The time into the clip that `time` into its state stands for: a looping clip starts again at
// each length, another stays at its end.
double ClipTime(const AnimationClip& clip, double time) {
  // A time equal to the length is not wrapped, so a looping clip still shows its last key at that
  // moment. With a length of 2 s, a time of 4.5 s gives 0.5 when looping and 2 when not.
  if (clip.loop && time > clip.length)
    time = Remainder(time, clip.length);
  return std::min(time, clip.length);
}

// Checks one controller, writing each problem as one line that names it.
class Checker {
 public:
  explicit Checker(AnimatorController& controller) : c_(controller) {}

  void Problem(const std::string& what) const {
    Log::Error("Animator controller '" + c_.name + "': " + what);
  }

  // Conditions later store positions in this list, so it must be final before CheckLayers runs. Of
  // two parameters with one name the first stays.
  void CheckParameters() {
    std::set<std::string, std::less<>> seen;
    std::erase_if(c_.parameters, [&](AnimatorParameter& p) {
      if (p.name.empty()) {
        Problem("a parameter without a name is left out");
        return true;
      }
      if (!seen.insert(p.name).second) {
        Problem("parameter '" + p.name + "' is defined twice; the second is left out");
        return true;
      }
      // Values are kept as doubles whatever the type, so the default is brought to what the type
      // can hold: 0 or 1 here, a whole number for an Int below (2.5 becomes 3).
      if (IsBoolLike(p.type))
        p.default_value = p.default_value != 0 ? 1 : 0;
      if (p.type == AnimatorParameterType::Int)
        p.default_value = std::round(p.default_value);
      return false;
    });
  }

  void CheckClips() {
    std::set<std::string, std::less<>> seen;
    std::erase_if(c_.clips, [&](AnimationClip& clip) {
      if (!seen.insert(clip.name).second) {
        Problem("clip '" + clip.name + "' is defined twice; the second is left out");
        return true;
      }
      // The length is tested in microseconds because normalizedTime divides by that count: a
      // length that rounds down to 0 there must not pass. The finite test comes first, so a NaN or
      // infinity is never converted.
      if (!std::isfinite(clip.length) || ToMicroseconds(clip.length) <= 0) {
        Problem("clip '" + clip.name + "' has length " + Number(clip.length) +
                "; a clip needs a length of a microsecond or more, so it is left out");
        return true;
      }
      std::erase_if(clip.events, [&](const AnimationEvent& event) {
        if (event.function.empty()) {
          Problem("clip '" + clip.name + "': an event without a function is left out");
          return true;
        }
        // Written as a negated "inside" test so that a NaN time, for which each comparison is
        // false, is dropped as well. Both ends count as inside the clip.
        if (!(event.time >= 0 && event.time <= clip.length)) {
          Problem("clip '" + clip.name + "': event '" + event.function + "' at " +
                  Number(event.time) + " s lies outside the clip (" + Number(clip.length) +
                  " s); it is left out");
          return true;
        }
        return false;
      });
      // Stable, so events at the same time keep the order they were written in.
      std::stable_sort(
          clip.events.begin(), clip.events.end(),
          [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
      std::erase_if(clip.opacity, [&](const CurveKey& key) {
        if (!(key.time >= 0 && key.time <= clip.length) || !(key.value >= 0 && key.value <= 1)) {
          Problem("clip '" + clip.name + "': an opacity key of " + Number(key.value) + " at " +
                  Number(key.time) + " s lies outside the clip (" + Number(clip.length) +
                  " s) or outside 0 to 1; it is left out");
          return true;
        }
        return false;
      });
      // Sample searches by halves and needs ascending times. Keys at the same time keep their
      // written order, which decides the value after a jump.
      std::stable_sort(clip.opacity.begin(), clip.opacity.end(),
                       [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
      CheckMotion(clip);
      return false;
    });
  }

  // A curve with a wrong number of axes is left out, as is a key outside its clip or range; a
  // curve left without keys sets nothing and goes too.
  void CheckMotion(AnimationClip& clip) {
    std::erase_if(clip.motion, [&](MotionCurve& curve) {
      const std::string what = std::string(CurveKindName(curve.kind)) +
                               (curve.path.empty() ? "" : " curve of '" + curve.path + "'");
      const CurveAxes axes = AxesOf(curve.kind);
      // This comes before the keys are read, so the loop below never indexes past the axes that
      // the kind allows.
      if (curve.axes < axes.fewest || curve.axes > axes.most) {
        Problem("clip '" + clip.name + "': the " + what + " has " + std::to_string(curve.axes) +
                " axes; it is left out");
        return true;
      }
      const CurveRange range = RangeOf(curve.kind);
      std::erase_if(curve.keys, [&](const MotionKey& key) {
        bool fits = key.time >= 0 && key.time <= clip.length;
        // Only the axes the curve uses are tested; one bad axis drops the whole key. A NaN fails
        // both comparisons and so does not fit.
        for (int i = 0; i < curve.axes; ++i) {
          const float v = key.value[static_cast<size_t>(i)];
          fits = fits && v >= range.lowest && v <= range.highest;
        }
        if (!fits) {
          Problem("clip '" + clip.name + "': a " + what + " key at " + Number(key.time) +
                  " s lies outside the clip (" + Number(clip.length) + " s) or outside " +
                  Number(range.lowest) + " to " + Number(range.highest) + "; it is left out");
        }
        return !fits;
      });
      std::stable_sort(curve.keys.begin(), curve.keys.end(),
                       [](const MotionKey& a, const MotionKey& b) { return a.time < b.time; });
      return curve.keys.empty();
    });
  }

  void CheckLayers() {
    // CheckLayer answers whether to keep the layer, hence the negation. Dropping one moves the
    // later layers down, so layer numbers count the kept layers only.
    std::erase_if(c_.layers, [&](AnimatorLayer& layer) { return !CheckLayer(layer); });
  }

  // Works out once what every step of an animator would otherwise work out again: times in
  // microseconds, each state's length and loop, and where its transitions may be taken.
  void FillFacts() {
    // Runs after all the checks, since it follows clip_index and trusts lengths and exit times to
    // be finite. The two flags tell whether any clip has opacity keys or motion curves at all.
    c_.has_opacity = false;
    c_.has_motion = false;
    for (AnimationClip& clip : c_.clips) {
      clip.length_us = ToMicroseconds(clip.length);
      for (AnimationEvent& event : clip.events)
        event.time_us = ToMicroseconds(event.time);
      c_.has_opacity = c_.has_opacity || !clip.opacity.empty();
      c_.has_motion = c_.has_motion || !clip.motion.empty();
    }
    for (AnimatorLayer& layer : c_.layers) {
      for (AnimatorState& state : layer.states) {
        const AnimationClip* clip =
            state.clip_index >= 0 ? &c_.clips[static_cast<size_t>(state.clip_index)] : nullptr;
        // A state without a clip counts as one second long, so its exit times and normalised time
        // still have a length to refer to.
        state.length_us = clip ? clip->length_us : 1'000'000;
        state.loops = clip && clip->loop;
        state.timed = false;
        for (AnimatorTransition& t : state.transitions) {
          if (!t.exit_time)
            continue;
          state.timed = true;
          // An exit time is a share of the state's length, not seconds: 0.75 of a 2 s clip gives
          // 1,500,000 microseconds. It may exceed 1, as 1.5 gives 3,000,000, a point in the second
          // play.
          t.exit_us = std::llround(*t.exit_time * static_cast<double>(state.length_us));
        }
      }
      layer.any_state_timed = std::ranges::any_of(
          layer.any_state, [](const AnimatorTransition& t) { return t.exit_time.has_value(); });
    }
  }

 private:
  bool CheckLayer(AnimatorLayer& layer) {
    std::set<std::string, std::less<>> seen;
    // States are dropped before anything looks one up, because default_index and each to_index are
    // positions in the list that remains.
    std::erase_if(layer.states, [&](AnimatorState& state) {
      if (state.name.empty()) {
        Problem("layer '" + layer.name + "': a state without a name is left out");
        return true;
      }
      if (!seen.insert(state.name).second) {
        Problem("layer '" + layer.name + "': state '" + state.name +
                "' is defined twice; the second is left out");
        return true;
      }
      return false;
    });
    if (layer.states.empty()) {
      Problem("layer '" + layer.name + "' has no states; it is left out");
      return false;
    }
    // The first state is the default when none is named or the named one is missing; the list is
    // known not to be empty here.
    layer.default_index = 0;
    if (!layer.default_state.empty()) {
      const int found = StateIndex(layer, layer.default_state);
      if (found < 0) {
        Problem("layer '" + layer.name + "' has no default state '" + layer.default_state +
                "'; it starts in '" + layer.states.front().name + "'");
      } else {
        layer.default_index = found;
      }
    }
    for (AnimatorState& state : layer.states) {
      // Stays -1 for a state that names no clip or a missing one, which FillFacts reads as an
      // empty state.
      state.clip_index = -1;
      if (!state.clip.empty()) {
        state.clip_index = c_.FindClip(state.clip);
        if (state.clip_index < 0) {
          Problem("state '" + state.name + "' names a missing clip '" + state.clip +
                  "'; it plays as an empty state");
        }
      }
      // The negated test catches NaN along with negative speeds, and the second catches infinity.
      // A speed of 0 is kept.
      if (!(state.speed >= 0) || !std::isfinite(state.speed)) {
        Problem("state '" + state.name + "' has speed " + Number(state.speed) +
                "; it plays at speed 1");
        state.speed = 1;
      }
      // The layer's state list no longer changes size here, so transitions may point to states
      // that this loop has not reached yet.
      CheckTransitions(layer, "'" + state.name + "'", state.transitions);
    }
    CheckTransitions(layer, "any state", layer.any_state);
    return true;
  }

  void CheckTransitions(const AnimatorLayer& layer, const std::string& from,
                        std::vector<AnimatorTransition>& transitions) {
    std::erase_if(transitions, [&](AnimatorTransition& t) {
      const std::string which = "transition from " + from + " to '" + t.to + "'";
      // The target is sought in the same layer only, so a transition cannot lead into another
      // layer.
      t.to_index = StateIndex(layer, t.to);
      if (t.to_index < 0) {
        Problem("transition from " + from + " to missing state '" + t.to + "' is left out");
        return true;
      }
      for (AnimatorCondition& condition : t.conditions) {
        // An animator fills its values in the order of the controller's parameters, so this index
        // serves for both lists.
        condition.parameter_index = c_.FindParameter(condition.parameter);
        if (condition.parameter_index < 0) {
          Problem(which + " tests missing parameter '" + condition.parameter + "'; it is left out");
          // One unusable condition drops the whole transition; dropping just the condition would
          // let it be taken more easily than the data says.
          return true;
        }
        const auto& parameter = c_.parameters[static_cast<size_t>(condition.parameter_index)];
        if (!ModeFits(condition.mode, parameter.type)) {
          Problem(which + " tests '" + condition.parameter +
                  "' in a way its type does not allow; it is left out");
          return true;
        }
      }
      // With neither, nothing would say when the transition is due.
      if (t.conditions.empty() && !t.exit_time) {
        Problem(which + " has neither a condition nor an exit time; it is left out");
        return true;
      }
      if (t.exit_time && !(*t.exit_time >= 0 && std::isfinite(*t.exit_time))) {
        Problem(which + " has exit time " + Number(*t.exit_time) + "; it is left out");
        return true;
      }
      // A bad duration is repaired rather than costing the transition, as it affects only the
      // blend and not when the transition is taken.
      if (!(t.duration >= 0) || !std::isfinite(t.duration)) {
        Problem(which + " has duration " + Number(t.duration) + "; it is taken at once");
        t.duration = 0;
      }
      return false;
    });
  }

  // The caller's controller, edited in place, so it must outlive the checker.
  AnimatorController& c_;
};

}  // namespace

// A clip without opacity keys answers 1. With keys of 1 at 0 s and 0 at 2 s, a time of 0.5 s gives
// 0.75.
float AnimationClip::OpacityAt(double time) const {
  if (opacity.empty())
    return 1;
  return Sample(opacity, ClipTime(*this, time), [](const CurveKey& a, const CurveKey& b, double t) {
    return static_cast<float>(a.value + (b.value - a.value) * t);
  });
}

// All four values are blended whatever the curve's axes, though CheckMotion tests only the first
// curve.axes of them. A curve without keys gives zeros.
std::array<float, 4> AnimationClip::MotionAt(const MotionCurve& curve, double time) const {
  if (curve.keys.empty())
    return {};
  return Sample(curve.keys, ClipTime(*this, time),
                [](const MotionKey& a, const MotionKey& b, double t) {
                  std::array<float, 4> value;
                  for (size_t i = 0; i < value.size(); ++i)
                    value[i] = static_cast<float>(a.value[i] + (b.value[i] - a.value[i]) * t);
                  return value;
                });
}

const char* CurveKindName(CurveKind kind) {
  switch (kind) {
    case CurveKind::Position:
      return "position";
    case CurveKind::Scale:
      return "scale";
    case CurveKind::Rotation:
      return "rotation";
    case CurveKind::Color:
      return "color";
  }
  return "curve";
}

// The fewest and most axes a curve may have: exactly one for a rotation, three or four for a
// color, two or three for a position or scale.
CurveAxes AxesOf(CurveKind kind) {
  switch (kind) {
    case CurveKind::Rotation:
      return {1, 1};
    case CurveKind::Color:
      return {3, 4};
    default:
      return {2, 3};
  }
}

// Both bounds are allowed values. The wide range for the other kinds still shuts out infinities.
CurveRange RangeOf(CurveKind kind) {
  return kind == CurveKind::Color ? CurveRange{0, 1} : CurveRange{-1e6f, 1e6f};
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name == name)
      return static_cast<int>(i);
  }
  return -1;
}

// A layer number out of range answers -1 like an unknown name, so HasState can pass on whatever it
// was given.
int AnimatorController::FindState(int layer, std::string_view name) const {
  if (layer < 0 || static_cast<size_t>(layer) >= layers.size())
    return -1;
  return StateIndex(layers[static_cast<size_t>(layer)], name);
}

int AnimatorController::FindClip(std::string_view name) const {
  for (size_t i = 0; i < clips.size(); ++i) {
    if (clips[i].name == name)
      return static_cast<int>(i);
  }
  return -1;
}

// Takes the controller by value, so the checks edit this function's own copy. Problems inside it
// are logged and worked around; null comes back only when no layer is left.
std::shared_ptr<const AnimatorController> LinkController(AnimatorController controller) {
  Checker checker(controller);
  checker.CheckParameters();
  checker.CheckClips();
  checker.CheckLayers();
  if (controller.layers.empty()) {
    checker.Problem("no layer with states; the controller is not used");
    return nullptr;
  }
  checker.FillFacts();
  // Moved last, after the checker's final use of it, and const from here on, so animators can
  // share one controller while each keeps its own values and layer times.
  return std::make_shared<const AnimatorController>(std::move(controller));
}

}  // namespace engine
