// The framework's small shared helpers.
#pragma once

#include <exception>
#include <string_view>

namespace Kelvo {

class Utils {
 public:
  // Reports a caught exception to the engine log as a CatchedException with `prefix` naming the
  // place; never raises.
  static void LogException(const std::exception& e, std::string_view prefix = "");
};

}  // namespace Kelvo
