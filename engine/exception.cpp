/*
 * Gives the texts that describe a caught exception in a report: its short type name and its stack
 * trace.
 */
#include "engine/exception.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {

std::string ShortTypeName(const std::exception& e) {
  // typeid looks through the reference to the object's own type, not std::exception.
  return ShortTypeName(typeid(e));
}

std::string ShortTypeName(const std::type_info& type) {
  const char* mangled = type.name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  // Drop template arguments, then namespaces.
  if (auto angle = name.find('<'); angle != std::string::npos)
    name.resize(angle);
  // With the arguments gone, a::Box<b::Item> ends as Box; searching first would find the :: inside
  // them and leave Item>.
  if (auto colon = name.rfind("::"); colon != std::string::npos)
    name = name.substr(colon + 2);
  return name;
}

std::string StackTraceOf(const std::exception& e) {
  if (const auto* engine_exception = dynamic_cast<const Exception*>(&e)) {
    return engine_exception->stack_trace();
  }
  return {};
}

}  // namespace engine
