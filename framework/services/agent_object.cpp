/*
 * Holds the parts of AgentObject that do not depend on its type parameter: readable type names for
 * log messages and the guarded destroy.
 */
#include "framework/services/agent_object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Kelvo::detail {

std::string DottedTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Each "::" shrinks to one dot, so A::B::C becomes A.B.C.
  for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1)) {
    name.replace(at, 2, 1, '.');
  }
  return name;
}

void DestroyService(engine::Object* object, double delay) {
  // Only the container's game object is refused; a component on it is still destroyed.
  if (dynamic_cast<engine::GameObject*>(object) && object == ServiceContainer::gameObject()) {
    engine::Log::Error("It is impossible to destroy a service container!");
    return;
  }
  engine::Destroy(object, delay);
}

}  // namespace Kelvo::detail
