/*
 * Turns a JSON record into an AnimatorController, checking the kind and range of the values it
 * reads. The reading is written as templates over a view type, so a parsed nlohmann value wrapped
 * in DomRef and a JsonView of plain text take the same path through Read. The small helpers treat
 * a missing or null field as absent and send a wrong one to Fail, which throws a ShapeError naming
 * its place. ReadChecked turns that into a Corrupt error, so a half-read controller never gets
 * out. Names that refer to states, clips or parameters are kept as text and not looked up here.
 */
#include "engine/io/animator_controller_reader.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/io/json_view.h"
#include "engine/io/resources.h"

namespace engine {
namespace {

using nlohmann::json;

// A value of a parsed nlohmann record, seen as a JsonView::Ref is: the reading below is written
// once for both.
class DomRef {
 public:
  // An empty DomRef stands for "no value". The other calls follow the pointer without a test, so
  // check the ref with operator bool first.
  DomRef() = default;
  explicit DomRef(const json* value) : value_(value) {}
  explicit operator bool() const { return value_ != nullptr; }
  bool is_null() const { return value_->is_null(); }
  bool is_boolean() const { return value_->is_boolean(); }
  bool is_string() const { return value_->is_string(); }
  bool is_array() const { return value_->is_array(); }
  bool is_object() const { return value_->is_object(); }
  bool is_number() const { return value_->is_number(); }
  bool is_number_integer() const { return value_->is_number_integer(); }
  bool boolean() const { return value_->get<bool>(); }
  double number() const { return value_->get<double>(); }
  // The view points into the record's own string and is good only while the record lives and stays
  // unchanged.
  std::string_view text() const { return value_->get_ref<const std::string&>(); }
  size_t size() const { return value_->size(); }
  DomRef operator[](size_t index) const { return DomRef(&(*value_)[index]); }
  DomRef Find(const char* key) const {
    // On a value that is not an object, find() returns end(), so the answer is an empty ref and
    // not an exception.
    auto it = value_->find(key);
    return it == value_->end() ? DomRef() : DomRef(&*it);
  }
  template <class F>
  void EachMember(F&& visit) const {
    // The refs handed out point into the record, not at copies. This json type keeps members
    // sorted by key, so they arrive in that order.
    for (const auto& [key, value] : value_->items())
      visit(std::string_view(key), DomRef(&value));
  }

 private:
  const json* value_ = nullptr;
};

// A field of the wrong kind: where it is and what it should be.
struct ShapeError {
  // The whole sentence for the user, the place first, as Fail puts it together.
  std::string message;
};

// Where a value stands in the record ("layers[0].states[1]"), spelled out only for an error:
// the places of a record's values are many, its errors one at most.
class Place {
 public:
  explicit Place(const char* root) : key_(root) {}
  // A member's place: "<parent>.<key>", or "<key>" under the empty root.
  Place(const Place& parent, std::string_view key) : parent_(&parent), key_(key) {}
  // An element's place: "<parent>[<index>]".
  Place(const Place& parent, size_t index) : parent_(&parent), index_(index), is_index_(true) {}

  std::string Text() const {
    if (!parent_)
      return std::string(key_);
    std::string text = parent_->Text();
    if (is_index_)
      return text + "[" + std::to_string(index_) + "]";
    // The empty root adds no dot, so the text grows as "", "layers", "layers[0]",
    // "layers[0].name".
    return text.empty() ? std::string(key_) : text + "." + std::string(key_);
  }

 private:
  // Neither the parent nor the key's characters are copied, so both must outlive this place. That
  // holds because places are locals or temporaries of the calls that enclose their use.
  const Place* parent_ = nullptr;
  std::string_view key_;
  size_t index_ = 0;
  bool is_index_ = false;
};

[[noreturn]] void Fail(const Place& place, const std::string& what) {
  // Never returns, which lets the callers below end on a Fail without a return value.
  throw ShapeError{place.Text() + " " + what};
}

// The field, none when it is missing or null. `V` is DomRef or JsonView::Ref.
template <class V>
V Field(V object, const char* key) {
  V field = object.Find(key);
  // An explicit null counts as absent, so "speed": null gives the same fallback as no speed at
  // all.
  return field && !field.is_null() ? field : V();
}

template <class V>
std::string Text(V object, const char* key, const Place& path, std::string fallback = {}) {
  const V field = Field(object, key);
  // The fallback is for an absent field only; an empty text in the record is returned as it is.
  if (!field)
    return fallback;
  if (!field.is_string())
    Fail(Place(path, key), "is not a text");
  return std::string(field.text());
}

// The range a number field may hold. The bounds keep the animator's microsecond clocks (a time
// times a speed, an exit time times a length) far inside 64 bits, and every value fits a float.
struct Range {
  double lowest;
  double highest;
};
// At the limits, 1000 passes of a 3600 second clip make 3.6e12 microseconds, while a signed 64-bit
// number reaches about 9.2e18.
constexpr Range kSeconds{0, 3600};  // clip lengths, event times, transition durations
constexpr Range kSpeed{-100, 100};  // a state's speed, a factor on the animator's clock
constexpr Range kPasses{0, 1000};   // exit times, in passes of the state's clip
// 1e9 is also below 2147483647, the largest 32-bit int, which Argument needs for its cast.
constexpr Range kValue{-1e9, 1e9};  // parameter defaults, thresholds, event arguments

std::string NumberText(double value) {
  char text[32];
  // %g writes at most six significant digits and an exponent, so even the largest double fits the
  // buffer.
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

double Bounded(double value, Range range, const Place& path) {
  // Written as a negated "inside" test so that NaN, for which both comparisons are false, is
  // refused too.
  if (!(value >= range.lowest && value <= range.highest)) {
    Fail(path, "is " + NumberText(value) + ", out of range " + NumberText(range.lowest) + " to " +
                   NumberText(range.highest));
  }
  return value;
}

template <class V>
double Number(V object, const char* key, const Place& path, double fallback, Range range) {
  const V field = Field(object, key);
  if (!field)
    return fallback;
  // Lets a bool parameter have "default": true, read as 1. This path skips the range check, so
  // true gives 1 whatever the range.
  if (field.is_boolean())
    return field.boolean() ? 1 : 0;
  if (!field.is_number())
    Fail(Place(path, key), "is not a number");
  return Bounded(field.number(), range, Place(path, key));
}

template <class V>
bool Flag(V object, const char* key, const Place& path) {
  const V field = Field(object, key);
  if (!field)
    return false;
  // Stricter than Number in return: 0 and 1 are refused here.
  if (!field.is_boolean())
    Fail(Place(path, key), "is not true or false");
  return field.boolean();
}

// The list under `key` (none when there is none: read as empty); `path` names the list in
// errors.
template <class V>
V Each(V object, const char* key, const Place& path) {
  const V field = Field(object, key);
  if (field && !field.is_array())
    Fail(path, "is not a list");
  return field;
}

template <class V>
size_t SizeOf(V list) {
  // An absent list is an empty ref that must not be asked for its size; counting it as 0 makes the
  // callers' loops run zero times.
  return list ? list.size() : 0;
}

template <class V>
void ExpectObject(V value, const Place& path) {
  if (!value.is_object())
    Fail(path, "is not an object");
}

AnimatorParameterType ParameterType(const std::string& name, const Place& path) {
  if (name == "float")
    return AnimatorParameterType::Float;
  if (name == "int")
    return AnimatorParameterType::Int;
  if (name == "bool")
    return AnimatorParameterType::Bool;
  if (name == "trigger")
    return AnimatorParameterType::Trigger;
  // The match is exact, so "Bool" ends here as well; an absent type never does, since the caller
  // passes "bool" for it.
  Fail(path, "is \"" + name + "\", not one of float, int, bool, trigger");
}

AnimatorConditionMode ConditionMode(const std::string& name, const Place& path) {
  static const std::pair<const char*, AnimatorConditionMode> kModes[] = {
      {"if", AnimatorConditionMode::If},           {"ifNot", AnimatorConditionMode::IfNot},
      {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
      {"equals", AnimatorConditionMode::Equals},   {"notEqual", AnimatorConditionMode::NotEqual},
  };
  for (const auto& [text, mode] : kModes) {
    // Compared with case, so "ifnot" is not "ifNot".
    if (name == text)
      return mode;
  }
  Fail(path, "is \"" + name + "\", not one of if, ifNot, greater, less, equals, notEqual");
}

template <class V>
MessageArgument Argument(V event, const Place& path) {
  const V field = Field(event, "argument");
  if (!field)
    return {};
  // Asked before is_number, which is true of integers as well and would turn them all into floats.
  // The bounds are checked before the cast, because casting a double that is outside int's range
  // is undefined.
  if (field.is_number_integer())
    return static_cast<int>(Bounded(field.number(), kValue, Place(path, "argument")));
  if (field.is_number())
    return static_cast<float>(Bounded(field.number(), kValue, Place(path, "argument")));
  if (field.is_string())
    return std::string(field.text());
  Fail(Place(path, "argument"), "is not a number or a text");
}

// Reads each object of the list under `key` with read(object, its place).
template <class V, class F>
void EachObject(V owner, const char* key, const Place& owner_path, F&& read) {
  // Lives on this stack frame while read runs, so the element places may point to it. A bad
  // element is reported as, for example, "parameters[2] is not an object".
  const Place list_path(owner_path, key);
  const V list = Each(owner, key, list_path);
  for (size_t i = 0; i < SizeOf(list); ++i) {
    const Place path(list_path, i);
    ExpectObject(list[i], path);
    read(list[i], path);
  }
}

// The form of a key of each kind, for the error of a key that has another.
const char* KeyForm(CurveKind kind) {
  switch (kind) {
    case CurveKind::Position:
      return "[time, x, y] or [time, x, y, z]";
    case CurveKind::Scale:
      return "[time, x, y] or [time, x, y, z]";
    case CurveKind::Rotation:
      return "[time, degrees]";
    case CurveKind::Color:
      return "[time, r, g, b] or [time, r, g, b, a]";
  }
  return "";
}

// The motion curves of `owner` (a clip, or one of its children) for the object at `path`.
template <class V>
void ReadMotion(V owner, const std::string& path, const Place& owner_path,
                std::vector<MotionCurve>& curves) {
  // Curves are appended in this fixed order, whatever the order in the record; a kind with no keys
  // adds no curve.
  for (const CurveKind kind :
       {CurveKind::Position, CurveKind::Scale, CurveKind::Rotation, CurveKind::Color}) {
    const char* name = CurveKindName(kind);
    const Place kpath(owner_path, name);
    const V keys = Each(owner, name, kpath);
    if (SizeOf(keys) == 0)
      continue;
    const CurveAxes axes = AxesOf(kind);
    const CurveRange range = RangeOf(kind);
    MotionCurve curve{path, kind, 0, {}};
    for (size_t i = 0; i < keys.size(); ++i) {
      const V key = keys[i];
      // A key that is no list gets size 0, which fails the test below before anything in it is
      // indexed.
      const size_t size = key.is_array() ? key.size() : 0;
      // The extra one is the time: a position of two or three values needs a key of three or four
      // numbers, such as [0.5, 10, 20].
      bool numbers = size >= static_cast<size_t>(axes.fewest) + 1 &&
                     size <= static_cast<size_t>(axes.most) + 1;
      for (size_t j = 0; numbers && j < size; ++j)
        numbers = key[j].is_number();
      if (!numbers)
        Fail(kpath, std::string("holds a key that is not a list of numbers ") + KeyForm(kind));
      const int used = static_cast<int>(size) - 1;
      // The first key fixes the count, with 0 meaning not yet known: after [0, 1, 2] sets 2, a key
      // [1, 1, 2, 3] has 3 values and is refused.
      if (curve.axes != 0 && used != curve.axes)
        Fail(kpath, "holds keys of " + std::to_string(curve.axes) + " and " + std::to_string(used) +
                        " values; a curve's keys hold the same");
      curve.axes = used;
      // The values start at zero, so those past `used` stay zero for a key of the shorter form.
      MotionKey read{Bounded(key[0].number(), kSeconds, kpath), {}};
      for (int j = 0; j < used; ++j) {
        read.value[static_cast<size_t>(j)] = static_cast<float>(Bounded(
            key[static_cast<size_t>(j) + 1].number(), {range.lowest, range.highest}, kpath));
      }
      curve.keys.push_back(read);
    }
    curves.push_back(std::move(curve));
  }
}

template <class V>
std::vector<AnimatorTransition> Transitions(V owner, const char* key, const Place& owner_path) {
  std::vector<AnimatorTransition> transitions;
  EachObject(owner, key, owner_path, [&](V value, const Place& path) {
    AnimatorTransition t;
    t.to = Text(value, "to", path);
    // Set only when given, so that an exit time of 0 stays apart from none; otherwise the
    // transition keeps its initial value.
    if (Field(value, "exitTime"))
      t.exit_time = Number(value, "exitTime", path, 0, kPasses);
    t.duration = Number(value, "duration", path, 0, kSeconds);
    t.can_transition_to_self = Flag(value, "canTransitionToSelf", path);
    EachObject(value, "conditions", path, [&](V item, const Place& cpath) {
      AnimatorCondition condition;
      condition.parameter = Text(item, "parameter", cpath);
      // A condition without a mode reads as "if"; its threshold is then 0 unless given.
      condition.mode = ConditionMode(Text(item, "mode", cpath, "if"), Place(cpath, "mode"));
      condition.threshold = Number(item, "threshold", cpath, 0, kValue);
      t.conditions.push_back(std::move(condition));
    });
    transitions.push_back(std::move(t));
  });
  return transitions;
}

template <class V>
AnimatorController Read(V record) {
  // This place has a name of its own because the fields below hang under an empty root, which
  // would leave the error without a subject.
  ExpectObject(record, Place("the record"));
  AnimatorController controller;

  // The temporary root lasts until the whole call ends, so the places made inside may point to it.
  EachObject(record, "parameters", Place(""), [&](V value, const Place& path) {
    AnimatorParameter parameter;
    parameter.name = Text(value, "name", path);
    parameter.type = ParameterType(Text(value, "type", path, "bool"), Place(path, "type"));
    parameter.default_value = Number(value, "default", path, 0, kValue);
    controller.parameters.push_back(std::move(parameter));
  });

  if (const V clips = Field(record, "clips")) {
    const Place clips_path("clips");
    ExpectObject(clips, clips_path);
    // Clips are members of an object, not elements of a list: the key is the clip's name and
    // appears in errors, as in "clips.walk.length".
    clips.EachMember([&](std::string_view name, V value) {
      const Place path(clips_path, name);
      ExpectObject(value, path);
      AnimationClip clip;
      clip.name = std::string(name);
      clip.length = Number(value, "length", path, 0, kSeconds);
      clip.loop = Flag(value, "loop", path);
      EachObject(value, "events", path, [&](V event, const Place& epath) {
        clip.events.push_back({Number(event, "time", epath, 0, kSeconds),
                               Text(event, "function", epath), Argument(event, epath)});
      });
      // Opacity keys: [time, value] pairs.
      const Place opath(path, "opacity");
      // Read apart from the motion curves, as a key holds exactly one value, between 0 and 1.
      // Errors name the list, not the key's index.
      const V keys = Each(value, "opacity", opath);
      for (size_t i = 0; i < SizeOf(keys); ++i) {
        const V key = keys[i];
        if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number())
          Fail(opath, "holds a key that is not a pair of numbers [time, opacity]");
        clip.opacity.push_back({Bounded(key[0].number(), kSeconds, opath),
                                static_cast<float>(Bounded(key[1].number(), {0, 1}, opath))});
      }
      // The empty path stands for the clip's own object.
      ReadMotion(value, "", path, clip.motion);
      EachObject(value, "children", path, [&](V child, const Place& cpath) {
        const std::string child_path = Text(child, "path", cpath);
        // An empty path would file the child's curves under the clip's own object, so it is an
        // error whether absent or written as "".
        if (child_path.empty())
          Fail(Place(cpath, "path"), "is missing: a child's curves name the child");
        ReadMotion(child, child_path, cpath, clip.motion);
      });
      controller.clips.push_back(std::move(clip));
    });
  }

  EachObject(record, "layers", Place(""), [&](V value, const Place& path) {
    AnimatorLayer layer;
    // The number is the count of layers read so far: an unnamed first layer is "Layer 0", an
    // unnamed third "Layer 2".
    layer.name = Field(value, "name") ? Text(value, "name", path)
                                      : "Layer " + std::to_string(controller.layers.size());
    layer.default_state = Text(value, "default", path);
    EachObject(value, "states", path, [&](V item, const Place& spath) {
      AnimatorState state;
      state.name = Text(item, "name", spath);
      state.clip = Text(item, "clip", spath);
      // Without a speed the clip plays at 1; negative speeds down to -100 are accepted.
      state.speed = Number(item, "speed", spath, 1, kSpeed);
      state.transitions = Transitions(item, "transitions", spath);
      layer.states.push_back(std::move(state));
    });
    // Same form as a state's own transitions, but kept on the layer.
    layer.any_state = Transitions(value, "anyState", path);
    controller.layers.push_back(std::move(layer));
  });
  return controller;
}

template <class V>
Result<AnimatorController> ReadChecked(V record) {
  try {
    // Only ShapeError is turned into a result; other exceptions, such as a failed allocation, pass
    // through to the caller.
    return Read(record);
  } catch (const ShapeError& e) {
    return Error{ErrorCode::Corrupt, e.message};
  }
}

}  // namespace

Result<AnimatorController> ReadAnimatorController(const json& record) {
  // The record is only borrowed for the call: the texts are copied, so the controller may outlive
  // it.
  return ReadChecked(DomRef(&record));
}

Result<AnimatorController> ReadAnimatorControllerText(std::string_view text) {
  // Kept in a local until the reading is over, since the refs are taken from it.
  const std::optional<JsonView> view = JsonView::Parse(text);
  if (!view)
    return Error{ErrorCode::Corrupt, "the record is not valid JSON"};
  return ReadChecked(view->root());
}

Result<AnimatorController> LoadAnimatorController(const Resources& resources,
                                                  std::string_view name) {
  const std::string path = "Animators/" + std::string(name);
  auto text = resources.LoadText(path + ".json");
  // A failed load is passed on with its own code, so a caller can tell it from a record that is
  // malformed.
  if (!text)
    return text.error();
  const std::optional<JsonView> view = JsonView::Parse(*text);
  if (!view)
    return Resources::NotJsonRecord(path);
  Result<AnimatorController> read = ReadChecked(view->root());
  // Adds which record it was and keeps the code, giving for example "record Animators/hero:
  // layers[0].name is not a text".
  if (!read)
    return Error{read.error().code, "record " + path + ": " + read.error().message};
  return read;
}

}  // namespace engine
