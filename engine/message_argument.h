// The one optional value a call by name carries: none, a whole number, a number or a text.
//
// Animation events, messages and routines started by name pass it to the method they reach
// (engine/objects/named_methods.h says how a method takes it).
//
//   gameObject().SendMessage("SetLevel", engine::MessageArgument(3));
#pragma once

#include <string>
#include <variant>

namespace engine {

using MessageArgument = std::variant<std::monostate, int, float, std::string>;

}  // namespace engine
