// The body parts a wearable item dresses. A value's name ends the outfit keys ("tAmsiBody") and
// names the folder of the packaged item templates ("Scene7/Body/<item>").
//
//   std::string path = "Scene7/" + Bomsel::ToString(Bomsel::EntityPart::Head) + "/" + name;
#pragma once

#include <span>
#include <string>

#include "framework/services/enum_names.h"

namespace Bomsel {

enum class EntityPart { Head, Body, Leg, Hand };

std::span<const Kelvo::EnumName<EntityPart>> EnumNames(EntityPart);
std::string ToString(EntityPart part);

// Where the packaged template of the item named `item` of that part lies.
std::string EntityResourcePath(EntityPart part, const std::string& item);

}  // namespace Bomsel
