/*
 * Reads a text as seconds through a row of tests, the first that fails giving the error.
 */
#include "app/seconds.h"

#include <cstdio>
#include <string>

#include "engine/math/number_parse.h"
#include "engine/time/time.h"

namespace app {

engine::Result<double> ParseSeconds(std::string_view text) {
  const std::string quoted = std::string("'").append(text).append("'");
  auto problem = [&](const std::string& what) {
    return engine::Error{engine::ErrorCode::InvalidArgument, quoted + " " + what};
  };
  const std::optional<double> seconds = engine::ParseDouble(text);
  if (!seconds)
    return problem("is not a number");
  if (*seconds < 0)
    return problem("is negative");
  if (!engine::IsCountableSeconds(*seconds)) {
    char longest[32];
    std::snprintf(longest, sizeof longest, "%.2g", engine::kMaxSeconds);
    return problem("is too long (at most " + std::string(longest) + " seconds)");
  }
  // Spans too long to count have returned above, so only a countable one is converted. 0 itself
  // passes, while 0.0000001, a tenth of a microsecond, is refused.
  if (*seconds > 0 && engine::ToMicroseconds(*seconds) == 0)
    return problem("is shorter than a microsecond");
  return *seconds;
}

}  // namespace app
