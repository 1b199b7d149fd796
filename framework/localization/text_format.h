// How the localized text files are laid out: JSON or XML, with one root or several.
//
//   TextFormat format = ParseTextFormat("JsonSingleRoot").value_or(TextFormat::none);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kelvo {

enum class TextFormat : uint8_t {
  none = 0,
  JsonSingleRoot = 1,
  XmlSingleRoot = 2,
  Obsolete = 3,
  JsonSeveralRoot = 4,
  XmlSeveralRoot = 5,
};

std::string ToString(TextFormat format);
// A name in any case, or the decimal number of a named format.
std::optional<TextFormat> ParseTextFormat(std::string_view text);

}  // namespace Kelvo
