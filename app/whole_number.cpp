/*
 * Reads a text as a whole number, setting a minus sign aside first so that a negative number gets
 * its own error.
 */
#include "app/whole_number.h"

#include <charconv>
#include <string>

namespace app {

engine::Result<uint64_t> ParseWholeNumber(std::string_view text, uint64_t largest) {
  const std::string quoted = std::string("'").append(text).append("'");
  auto problem = [&](const std::string& what) {
    return engine::Error{engine::ErrorCode::InvalidArgument, quoted + " " + what};
  };
  const bool negative = !text.empty() && text.front() == '-';
  const std::string_view digits = negative ? text.substr(1) : text;
  uint64_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  const bool all_digits = !digits.empty() && end == digits.data() + digits.size();
  if (!all_digits || (error != std::errc() && error != std::errc::result_out_of_range))
    return problem("is not a whole number");
  // Past 64 bits from_chars leaves the number at 0, so the error is tested too:
  // "-99999999999999999999" is negative, while "-0" passes as 0.
  if (negative && (number != 0 || error != std::errc()))
    return problem("is negative");
  if (error == std::errc::result_out_of_range || number > largest)
    return problem("is too large (at most " + std::to_string(largest) + ")");
  return number;
}

}  // namespace app
