// Finding the named pieces of a wearer or an item among all its descendants, inactive ones
// included: anchors, default drawings, leg pieces, the glow. Of two pieces with one name the one
// met last, depth first, wins.
//
//   engine::Transform* glow = LastDescendantNamed(item.transform(), "EntityBloom");
#pragma once

#include <string_view>

#include "engine/objects/transform.h"

namespace Bomsel {

// The last descendant of `root` (depth first, inactive ones included) named `name`, or null.
engine::Transform* LastDescendantNamed(const engine::Transform& root, std::string_view name);

// The last descendant of `root` (depth first, inactive ones included) whose name contains
// `part`, or null.
engine::Transform* LastDescendantNaming(const engine::Transform& root, std::string_view part);

}  // namespace Bomsel
