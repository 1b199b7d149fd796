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
//                        "opacity": [[0, 0.2], [0.5, 0.8], [1, 0.2]]},    // [time, opacity]
//               "open": {"length": 0.3,
//                        "position": [[0, 300, -80], [0.3, -405, -80]],  // [time, x, y(, z)]
//                        "scale": [[0, 0.5, 0.5], [0.3, 1, 1]],          // [time, x, y(, z)]
//                        "rotation": [[0, 0], [0.3, 90]],                // [time, degrees]
//                        "color": [[0, 1, 1, 1], [0.3, 1, 0.8, 0.8, 1]], // [time, r, g, b(, a)]
//                        "children": [{"path": "Door/Lid",
//                                      "rotation": [[0, 0], [0.3, -60]]}]}},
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
//
// Motion curves ("position", "scale", "rotation", "color") take the form of the opacity: a list
// of keys, each its time and then its values, every key of a curve with as many values; a
// position or scale of two values leaves z alone, a colour of three leaves its alpha. A clip's
// own curves set the animator's object; those under "children" set the descendant its "path"
// names, child by child parted by '/'. Their times are 0 to 3600 seconds as the opacity's;
// colours 0 to 1, places, scales and degrees -1e6 to 1e6. What each sets:
// engine/animation/animator_controller.h, CurveKind.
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
