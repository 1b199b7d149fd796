/*
 * Turns text into an int, float or double, giving nullopt unless the whole trimmed text is one
 * number in range. Parse trims through NumberPart and then calls from_chars; the floating-point
 * functions add a finiteness check on top.
 */
#include "engine/math/number_parse.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// The number's characters: white space trimmed and a lone leading "+" dropped (from_chars
// takes a "-" only). Empty when nothing number-like is left.
std::string_view NumberPart(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\r\f\v";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos)
    return {};
  text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  // A second sign is refused here, as from_chars would otherwise read "+-5" as -5.
  if (text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() == '-' || text.front() == '+')
      return {};
  }
  return text;
}

template <class T, class... Format>
std::optional<T> Parse(std::string_view text, Format... format) {
  text = NumberPart(text);
  if (text.empty())
    return std::nullopt;
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, format...);
  // from_chars stops at the first character it can't use: "12px" yields 12 with stop at "p", short
  // of end, so it is rejected.
  if (error != std::errc() || stop != end)
    return std::nullopt;
  return value;
}

template <class Float>
std::optional<Float> ParseFinite(std::string_view text) {
  auto value = Parse<Float>(text, std::chars_format::general);
  // from_chars reads "inf" and "nan" without an error.
  if (value && !std::isfinite(*value))
    return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
  return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
  return ParseFinite<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
  return ParseFinite<double>(text);
}

}  // namespace engine
