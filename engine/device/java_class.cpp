/*
 * Looks up the current device's Java classes by name and writes Java arguments as text.
 */
#include "engine/device/java_class.h"

#include "engine/device.h"

namespace engine {

std::shared_ptr<JavaClass> FindJavaClass(std::string_view name) {
  const auto& classes = DeviceState::Current().java_classes;
  const auto found = classes.find(name);
  return found == classes.end() ? nullptr : found->second;
}

std::string ToString(const JavaValue& value) {
  if (const auto* text = std::get_if<std::string>(&value))
    return '"' + *text + '"';
  return std::visit(
      [](const auto& number) -> std::string {
        // The visitor is compiled for every alternative, so it needs a string branch although
        // strings have already returned.
        if constexpr (std::is_same_v<std::decay_t<decltype(number)>, std::string>) {
          return number;
        } else {
          // A byte of 65 prints as 65, not as a character.
          return std::to_string(static_cast<int64_t>(number));
        }
      },
      value);
}

}  // namespace engine
