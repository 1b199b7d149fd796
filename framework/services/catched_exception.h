// How framework services report an exception they caught before going on.
//
// CatchedException wraps the caught exception: its message is the place's prefix, a space, the
// caught exception's short type name, " - " and its message; its stack trace is the caught one's
// followed by a line "^^^". Utils::LogException sends it to the engine log at exception level.
//
//   try { call(); } catch (const std::exception& e) { Kelvo::Utils::LogException(e, "SafeEvent"); }
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/exception.h"

namespace Kelvo {

class CatchedException : public engine::Exception {
 public:
  CatchedException(const std::exception& caught, std::string_view prefix);
  const std::string& inner_type() const { return inner_type_; }

 private:
  std::string inner_type_;
};

}  // namespace Kelvo
