// The I/O error channel: a value or an error code with a message, to be checked by the caller.
//
//   engine::Result<nlohmann::json> record = resources.LoadRecord("ProjectSettings");
//   if (!record) engine::Log::Error(record.error().message);
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace engine {

enum class ErrorCode { NotFound, Corrupt, IoError, InvalidArgument };

struct Error {
  ErrorCode code = ErrorCode::IoError;
  std::string message;
};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : data_(std::move(value)) {}
  Result(Error error) : data_(std::move(error)) {}

  bool ok() const { return data_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() { return std::get<0>(data_); }
  const T& value() const { return std::get<0>(data_); }
  T& operator*() { return value(); }
  const T& operator*() const { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  const Error& error() const { return std::get<1>(data_); }

 private:
  std::variant<T, Error> data_;
};

// A result that carries no value.
class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(Error error) : error_(std::move(error)), ok_(false) {}
  bool ok() const { return ok_; }
  explicit operator bool() const { return ok_; }
  const Error& error() const { return error_; }

 private:
  Error error_;
  bool ok_ = true;
};

}  // namespace engine
