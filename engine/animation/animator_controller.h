// Animator controllers as data: parameters, layers of named states with their clips and
// transitions, and clips with a length, a loop flag, events that call methods by name, an
// opacity curve and curves that move, turn, size and colour the animator's object and its named
// children.
//
// Controllers are packaged records under "Animators/" (engine/io/animator_controller_reader.h
// reads them) and reach animators through the library (engine/animation/animator_controllers.h),
// which checks each one as it loads: every problem is one log line naming the controller, and the
// faulty part is left out (a transition to a missing state, a condition on a missing parameter,
// an event or a curve's key outside its clip) or replaced (a missing default state by the layer's
// first state, a missing clip by none). A checked controller is immutable and shared by its
// animators.
//
//   AnimatorController controller = ...;               // read from a record, or built in code
//   auto checked = LinkController(std::move(controller));
//   int walk = checked->FindParameter("Walk");
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/message_argument.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  // Bools and triggers: 0 or 1.
  double default_value = 0;
};

// At `time` seconds into its clip, calls `function` on the components of the animator's object
// (engine/objects/named_methods.h), with `argument` when it has one.
struct AnimationEvent {
  double time = 0;
  std::string function;
  MessageArgument argument;
  int64_t time_us = 0;  // `time` in whole microseconds, filled by the check
};

// A value a clip sets as it plays, at `time` seconds into the clip.
struct CurveKey {
  double time = 0;
  float value = 0;
};

// What a motion curve sets on its object.
//   Position  a world object's localPosition; a user-interface element's anchoredPosition (x, y)
//             and its localPosition's z
//   Scale     localScale
//   Rotation  the turn about z (localEulerAngles.z), in degrees: one axis
//   Color     the colour of its sprites and user-interface graphics: r, g, b and, with four
//             axes, a
// With fewer axes than the kind has (position and scale with two, colour with three), the
// axes left out keep the object's own value.
enum class CurveKind { Position, Scale, Rotation, Color };

// Values a curve sets at `time` seconds into the clip, `axes` of them used.
struct MotionKey {
  double time = 0;
  std::array<float, 4> value{};
};

// The record's name of a kind ("position", "scale", "rotation", "color"), the fewest and most
// axes its keys hold, and the range of its values: a unit's worth for colours; for places,
// sizes and degrees far beyond any scene, yet every value a float holds exactly enough.
const char* CurveKindName(CurveKind kind);
struct CurveAxes {
  int fewest;
  int most;
};
CurveAxes AxesOf(CurveKind kind);
struct CurveRange {
  float lowest;
  float highest;
};
CurveRange RangeOf(CurveKind kind);

struct MotionCurve {
  // The object the curve sets: empty for the animator's own, else the names of children down
  // from it, parted by '/' ("Door/Lid").
  std::string path;
  CurveKind kind = CurveKind::Position;
  int axes = 2;
  std::vector<MotionKey> keys;  // by time once checked
};

struct AnimationClip {
  std::string name;
  double length = 1;  // seconds, above 0
  bool loop = false;
  std::vector<AnimationEvent> events;  // by time once checked
  // The opacity of the sprites on the animator's object, 0 to 1, by time once checked; none:
  // the clip leaves their opacity alone.
  std::vector<CurveKey> opacity;
  // Position, scale, rotation and colour curves; none: the clip moves nothing.
  std::vector<MotionCurve> motion;
  int64_t length_us = 0;  // `length` in whole microseconds, filled by the check

  // The values of a motion curve of this clip `time` seconds into its state, read as the
  // opacity is.
  std::array<float, 4> MotionAt(const MotionCurve& curve, double time) const;
  // The opacity `time` seconds into the state that plays the clip: straight lines between the
  // keys, the first key's value before it and the last one's after it; a looping clip starts
  // again at each length, another stays at its end.
  float OpacityAt(double time) const;
};

// How a condition tests its parameter: If / IfNot for bools and triggers, the others for
// numbers against `threshold`.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  double threshold = 0;
  int parameter_index = -1;  // filled by the check
};

// Leaves a state for `to` when every condition holds and, with an exit time, once the state's
// normalised time has reached it (on a looping state with an exit time below 1: each time a
// loop passes that point). A transition needs a condition or an exit time. With a duration above
// 0 the animator is in transition for that many seconds: the old state stays current while the
// new one already plays. Triggers in the conditions are used up when the transition is taken.
struct AnimatorTransition {
  std::string to;
  std::vector<AnimatorCondition> conditions;
  std::optional<double> exit_time;
  double duration = 0;
  // From any state only: whether it may also enter the state it leaves.
  bool can_transition_to_self = false;
  int to_index = -1;  // filled by the check
  // A state's own transition with an exit time: the point in the state's time where it may be
  // taken, in microseconds; filled by the check (an any-state one's depends on the state left).
  int64_t exit_us = 0;
};

struct AnimatorState {
  std::string name;
  std::string clip;  // empty: an empty state, 1 s long
  double speed = 1;
  std::vector<AnimatorTransition> transitions;
  int clip_index = -1;  // filled by the check
  // Filled by the check: the clip's length in microseconds (1 s without a clip), whether the
  // clip loops, and whether a transition of the state has an exit time.
  int64_t length_us = 1'000'000;
  bool loops = false;
  bool timed = false;
};

struct AnimatorLayer {
  std::string name;
  std::string default_state;  // empty: the first state
  std::vector<AnimatorState> states;
  // Transitions from whichever state is current; they are tried before the state's own.
  std::vector<AnimatorTransition> any_state;
  int default_index = 0;         // filled by the check
  bool any_state_timed = false;  // an any-state transition has an exit time; filled by the check
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimationClip> clips;
  std::vector<AnimatorLayer> layers;
  bool has_opacity = false;  // a clip has opacity keys; filled by the check
  bool has_motion = false;   // a clip has a motion curve with keys; filled by the check

  // Index of the parameter, state or clip of that name, or -1.
  int FindParameter(std::string_view name) const;
  int FindState(int layer, std::string_view name) const;
  int FindClip(std::string_view name) const;
};

// Checks a controller and fills its indexes, logging each problem as one line; the result is
// what animators share. A controller without a usable layer is refused (null).
std::shared_ptr<const AnimatorController> LinkController(AnimatorController controller);

}  // namespace engine
