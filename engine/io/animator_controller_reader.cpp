#include "engine/io/animator_controller_reader.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

// A field of the wrong kind: where it is and what it should be.
struct ShapeError {
  std::string message;
};

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
  throw ShapeError{path + " " + what};
}

const json* Field(const json& object, const char* key) {
  auto it = object.find(key);
  return it == object.end() || it->is_null() ? nullptr : &*it;
}

std::string Text(const json& object, const char* key, const std::string& path,
                 std::string fallback = {}) {
  const json* field = Field(object, key);
  if (!field)
    return fallback;
  if (!field->is_string())
    Fail(path + "." + key, "is not a text");
  return field->get<std::string>();
}

// The range a number field may hold. The bounds keep the animator's microsecond clocks (a time
// times a speed, an exit time times a length) far inside 64 bits, and every value fits a float.
struct Range {
  double lowest;
  double highest;
};
constexpr Range kSeconds{0, 3600};  // clip lengths, event times, transition durations
constexpr Range kSpeed{-100, 100};  // a state's speed, a factor on the animator's clock
constexpr Range kPasses{0, 1000};   // exit times, in passes of the state's clip
constexpr Range kValue{-1e9, 1e9};  // parameter defaults, thresholds, event arguments

std::string NumberText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

double Bounded(double value, Range range, const std::string& path) {
  if (!(value >= range.lowest && value <= range.highest)) {
    Fail(path, "is " + NumberText(value) + ", out of range " + NumberText(range.lowest) + " to " +
                   NumberText(range.highest));
  }
  return value;
}

double Number(const json& object, const char* key, const std::string& path, double fallback,
              Range range) {
  const json* field = Field(object, key);
  if (!field)
    return fallback;
  if (field->is_boolean())
    return field->get<bool>() ? 1 : 0;
  if (!field->is_number())
    Fail(path + "." + key, "is not a number");
  return Bounded(field->get<double>(), range, path + "." + key);
}

bool Flag(const json& object, const char* key, const std::string& path) {
  const json* field = Field(object, key);
  if (!field)
    return false;
  if (!field->is_boolean())
    Fail(path + "." + key, "is not true or false");
  return field->get<bool>();
}

// The list under `key` (empty when there is none); `path` names the list in errors.
const json& Each(const json& object, const char* key, const std::string& path) {
  static const json kNone = json::array();
  const json* field = Field(object, key);
  if (!field)
    return kNone;
  if (!field->is_array())
    Fail(path, "is not a list");
  return *field;
}

void ExpectObject(const json& value, const std::string& path) {
  if (!value.is_object())
    Fail(path, "is not an object");
}

AnimatorParameterType ParameterType(const std::string& name, const std::string& path) {
  if (name == "float")
    return AnimatorParameterType::Float;
  if (name == "int")
    return AnimatorParameterType::Int;
  if (name == "bool")
    return AnimatorParameterType::Bool;
  if (name == "trigger")
    return AnimatorParameterType::Trigger;
  Fail(path, "is \"" + name + "\", not one of float, int, bool, trigger");
}

AnimatorConditionMode ConditionMode(const std::string& name, const std::string& path) {
  static const std::pair<const char*, AnimatorConditionMode> kModes[] = {
      {"if", AnimatorConditionMode::If},           {"ifNot", AnimatorConditionMode::IfNot},
      {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
      {"equals", AnimatorConditionMode::Equals},   {"notEqual", AnimatorConditionMode::NotEqual},
  };
  for (const auto& [text, mode] : kModes) {
    if (name == text)
      return mode;
  }
  Fail(path, "is \"" + name + "\", not one of if, ifNot, greater, less, equals, notEqual");
}

MessageArgument Argument(const json& event, const std::string& path) {
  const json* field = Field(event, "argument");
  if (!field)
    return {};
  if (field->is_number_integer())
    return static_cast<int>(Bounded(field->get<double>(), kValue, path + ".argument"));
  if (field->is_number())
    return static_cast<float>(Bounded(field->get<double>(), kValue, path + ".argument"));
  if (field->is_string())
    return field->get<std::string>();
  Fail(path + ".argument", "is not a number or a text");
}

// Reads each object of the list under `key` with read(object, its place).
template <class F>
void EachObject(const json& owner, const char* key, const std::string& owner_path, F&& read) {
  const std::string list_path = owner_path.empty() ? key : owner_path + "." + key;
  const json& list = Each(owner, key, list_path);
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string path = list_path + "[" + std::to_string(i) + "]";
    ExpectObject(list[i], path);
    read(list[i], path);
  }
}

std::vector<AnimatorTransition> Transitions(const json& owner, const char* key,
                                            const std::string& owner_path) {
  std::vector<AnimatorTransition> transitions;
  EachObject(owner, key, owner_path, [&](const json& value, const std::string& path) {
    AnimatorTransition t;
    t.to = Text(value, "to", path);
    if (Field(value, "exitTime"))
      t.exit_time = Number(value, "exitTime", path, 0, kPasses);
    t.duration = Number(value, "duration", path, 0, kSeconds);
    t.can_transition_to_self = Flag(value, "canTransitionToSelf", path);
    EachObject(value, "conditions", path, [&](const json& item, const std::string& cpath) {
      AnimatorCondition condition;
      condition.parameter = Text(item, "parameter", cpath);
      condition.mode = ConditionMode(Text(item, "mode", cpath, "if"), cpath + ".mode");
      condition.threshold = Number(item, "threshold", cpath, 0, kValue);
      t.conditions.push_back(std::move(condition));
    });
    transitions.push_back(std::move(t));
  });
  return transitions;
}

AnimatorController Read(const json& record) {
  ExpectObject(record, "the record");
  AnimatorController controller;

  EachObject(record, "parameters", "", [&](const json& value, const std::string& path) {
    AnimatorParameter parameter;
    parameter.name = Text(value, "name", path);
    parameter.type = ParameterType(Text(value, "type", path, "bool"), path + ".type");
    parameter.default_value = Number(value, "default", path, 0, kValue);
    controller.parameters.push_back(std::move(parameter));
  });

  if (const json* clips = Field(record, "clips")) {
    ExpectObject(*clips, "clips");
    for (const auto& [name, value] : clips->items()) {
      const std::string path = "clips." + name;
      ExpectObject(value, path);
      AnimationClip clip;
      clip.name = name;
      clip.length = Number(value, "length", path, 0, kSeconds);
      clip.loop = Flag(value, "loop", path);
      EachObject(value, "events", path, [&](const json& event, const std::string& epath) {
        clip.events.push_back({Number(event, "time", epath, 0, kSeconds),
                               Text(event, "function", epath), Argument(event, epath)});
      });
      // Opacity keys: [time, value] pairs.
      const std::string opath = path + ".opacity";
      for (const json& key : Each(value, "opacity", opath)) {
        if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number())
          Fail(opath, "holds a key that is not a pair of numbers [time, opacity]");
        clip.opacity.push_back({Bounded(key[0].get<double>(), kSeconds, opath),
                                static_cast<float>(Bounded(key[1].get<double>(), {0, 1}, opath))});
      }
      controller.clips.push_back(std::move(clip));
    }
  }

  EachObject(record, "layers", "", [&](const json& value, const std::string& path) {
    AnimatorLayer layer;
    layer.name = Text(value, "name", path, "Layer " + std::to_string(controller.layers.size()));
    layer.default_state = Text(value, "default", path);
    EachObject(value, "states", path, [&](const json& item, const std::string& spath) {
      AnimatorState state;
      state.name = Text(item, "name", spath);
      state.clip = Text(item, "clip", spath);
      state.speed = Number(item, "speed", spath, 1, kSpeed);
      state.transitions = Transitions(item, "transitions", spath);
      layer.states.push_back(std::move(state));
    });
    layer.any_state = Transitions(value, "anyState", path);
    controller.layers.push_back(std::move(layer));
  });
  return controller;
}

}  // namespace

Result<AnimatorController> ReadAnimatorController(const json& record) {
  try {
    return Read(record);
  } catch (const ShapeError& e) {
    return Error{ErrorCode::Corrupt, e.message};
  }
}

}  // namespace engine
