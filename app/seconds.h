// Spans of time given on the command line and in scripts, in seconds.
//
// A span is a plain decimal number from 0 up to the longest the clocks count
// (engine::kMaxSeconds). One shorter than a microsecond, other than 0, would count as no time at
// all, so it is refused too. The error's message quotes the text and says what is wrong with it.
//
//   app::ParseSeconds("2.5");                   // 2.5
//   app::ParseSeconds("-5").error().message;    // "'-5' is negative"
//   app::ParseSeconds("nan").error().message;   // "'nan' is not a number"
#pragma once

#include <string_view>

#include "engine/result.h"

namespace app {

engine::Result<double> ParseSeconds(std::string_view text);

}  // namespace app
