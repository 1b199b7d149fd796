// Exceptions the engine raises into game code, each carrying an optional stack-trace text.
//
// The framework reports caught exceptions with their short type name, message and stack trace,
// so engine errors are typed as the game expects them (a call on nothing is a
// NullReferenceException, a missing argument an ArgumentNullException).
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message, std::string stack_trace = {})
      : std::runtime_error(message), stack_trace_(std::move(stack_trace)) {}
  const std::string& stack_trace() const { return stack_trace_; }

 private:
  std::string stack_trace_;
};

class NullReferenceException : public Exception {
 public:
  NullReferenceException() : Exception("Object reference not set to an instance of an object") {}
  using Exception::Exception;
};

class ArgumentNullException : public Exception {
 public:
  explicit ArgumentNullException(std::string_view parameter)
      : ArgumentNullException(parameter, "Value cannot be null.") {}
  ArgumentNullException(std::string_view parameter, std::string_view message)
      : Exception(std::string(message) + "\nParameter name: " + std::string(parameter)),
        parameter_(parameter) {}
  const std::string& parameter() const { return parameter_; }

 private:
  std::string parameter_;
};

class InvalidOperationException : public Exception {
 public:
  using Exception::Exception;
};

// An argument that cannot be used as it is (a text that does not read as the record asked for).
class ArgumentException : public Exception {
 public:
  using Exception::Exception;
};

// The short type name of an exception object, without namespaces ("NullReferenceException",
// "runtime_error").
std::string ShortTypeName(const std::exception& e);
// The short name of any type, without namespaces or template arguments ("AudioSource").
std::string ShortTypeName(const std::type_info& type);
// The stack-trace text an exception carries: an engine exception's own, otherwise empty.
std::string StackTraceOf(const std::exception& e);

}  // namespace engine
