// Numbers read from text the same way on every machine, whatever the C locale says: a "." is
// the decimal point and nothing else is.
//
// The whole text must be the number, apart from white space around it; a leading "+" is
// allowed. Anything else, a value out of range, or an infinite or NaN float gives no value.
//
//   engine::ParseFloat(" 0.5 ");  // 0.5f
//   engine::ParseInt("007");      // 7
//   engine::ParseFloat("0,5");    // nullopt
//   engine::ParseDouble("1e308"); // 1e308
#pragma once

#include <optional>
#include <string_view>

namespace engine {

std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine
