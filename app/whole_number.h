// Whole numbers given on the command line (--seed, --scene): plain decimal digits from 0 up to
// a largest value. The error's message quotes the text and says what is wrong with it, worded
// as the other numbers' errors are (app/seconds.h).
//
//   app::ParseWholeNumber("42", 4294967295);                  // 42
//   app::ParseWholeNumber("-3", 4294967295).error().message;  // "'-3' is negative"
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/result.h"

namespace app {

engine::Result<uint64_t> ParseWholeNumber(std::string_view text, uint64_t largest);

}  // namespace app
