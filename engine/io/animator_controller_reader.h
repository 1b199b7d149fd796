// Reads an animator controller from its JSON record (engine/animation/animator_controller.h holds
// the model and the checks that follow the reading).
//
// A record, for example content/resources/Animators/WarningPanel.json:
//
//   {
//     "parameters": [{"name": "Walk", "type": "bool", "default": false},   // float int bool
//     trigger
//                    {"name": "Hit", "type": "trigger"}],
//     "clips": {"walk": {"length": 1.0, "loop": true,
//                        "events": [{"time": 0.5, "function": "CallAnimEnded"},
//                                   {"time": 1.0, "function": "Step", "argument": 2}]},
//               "glow": {"length": 1.0, "loop": true,
//                        "opacity": [[0, 0.2], [0.5, 0.8], [1, 0.2]]}},   // [time, opacity]
//     "layers": [{"name": "Base Layer", "default": "Idle",
//                 "states": [{"name": "Idle"},
//                            {"name": "Walk", "clip": "walk", "speed": 1,
//                             "transitions": [{"to": "Idle", "conditions":
//                                 [{"parameter": "Walk", "mode": "ifNot"}]}]}],
//                 "anyState": [{"to": "Walk", "conditions": [{"parameter": "Hit"}],
//                               "exitTime": 0.5, "duration": 0.25,
//                               "canTransitionToSelf": false}]}]
//   }
//
// Condition modes: "if" (the default), "ifNot", "greater", "less", "equals", "notEqual", with a
// "threshold" for the last four. An event's "argument" is a whole number, a number with a
// decimal point or a text. A field of the wrong kind, or a number out of its field's range,
// refuses the whole record, with its place in the error; keys the reader does not know are
// ignored. The ranges: lengths, event times and durations 0 to 3600 seconds, speeds -100 to 100,
// exit times 0 to 1000 passes, defaults, thresholds and arguments -1e9 to 1e9, opacity keys'
// times 0 to 3600 seconds and values 0 to 1.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "engine/animation/animator_controller.h"
#include "engine/result.h"

namespace engine {

class Resources;

// Reads a record already parsed.
Result<AnimatorController> ReadAnimatorController(const nlohmann::json& record);
// Reads a record's text, which a JsonView (engine/io/json_view.h) parses: the same answer as
// parsing it with nlohmann and reading that, without building nlohmann's tree.
Result<AnimatorController> ReadAnimatorControllerText(std::string_view text);
// Reads the packaged record "Animators/<name>" with the same errors as
// Resources::LoadRecord("Animators/<name>") and then ReadAnimatorController, the shape errors
// prefixed with "record Animators/<name>: ".
Result<AnimatorController> LoadAnimatorController(const Resources& resources,
                                                  std::string_view name);

}  // namespace engine
