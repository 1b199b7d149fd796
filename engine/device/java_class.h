// The phone's Java classes, as far as the game calls their static methods (the maker's
// notification plug-in is one).
//
// A port of the engine's device facility: DeviceState::java_classes holds the classes the phone
// has, by full name. A computer has none; `--platform android` installs the simulated phone's;
// tests install fakes that record the calls.
//
//   auto found = engine::FindJavaClass("rez.orerazadurir.notification.Notification");
//   if (found) found->CallStatic("setNotifyChannelName", {std::string("Kelvo")});
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/exception.h"

namespace engine {

// A Java argument: a string, a 64-bit long, a 32-bit int or a byte.
using JavaValue = std::variant<std::string, int64_t, int32_t, int8_t>;

// Raised by a Java call that fails (no such method, wrong arguments, the method threw).
class JavaException : public Exception {
 public:
  using Exception::Exception;
};

class JavaClass {
 public:
  virtual ~JavaClass() = default;
  // Calls the static method `method` with `args`; answers its string result (empty for a method
  // without one). A failing call raises JavaException.
  virtual std::string CallStatic(std::string_view method, const std::vector<JavaValue>& args) = 0;
};

// The class named `name` on the running engine's device, or null when the phone has none.
std::shared_ptr<JavaClass> FindJavaClass(std::string_view name);

// A value as Java's text form would show it: strings quoted, numbers in decimal.
std::string ToString(const JavaValue& value);

}  // namespace engine
