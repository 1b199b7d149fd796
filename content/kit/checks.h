// A layout's checks of what it relies on before it builds anything: its own preconditions and
// the packaged animator controllers, clips and object templates it uses. Each check that fails
// writes one error line naming the scene and what is missing, and answers false: the layout then
// builds nothing.
//
//   if (!kit::CheckControllers("Scene8", {"Character", "Scene8/MenuBook"}) ||
//       !kit::CheckClips("Scene8", {"kd-55"}))
//     return;
//   if (!kit::Require(doors >= 5, "Scene5", "fewer than 5 guest doors")) return;
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content::kit {

// When `holds` is false, one error line "<scene>: not built, <what>"; answers `holds`.
bool Require(bool holds, std::string_view scene, std::string_view what);

// Whether every animator controller named is packaged and reads.
bool CheckControllers(std::string_view scene, const std::vector<std::string>& controllers);
// Whether every voice or effect clip named is packaged, in the current language or without one.
bool CheckClips(std::string_view scene, const std::vector<std::string>& clips);
// Whether every object template named is registered.
bool CheckTemplates(std::string_view scene, const std::vector<std::string>& templates);

}  // namespace content::kit
