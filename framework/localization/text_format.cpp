/*
 * Converts TextFormat values to names and back through the shared enum helpers.
 */
#include "framework/localization/text_format.h"

#include <array>

#include "framework/services/enum_names.h"

namespace Kelvo {
namespace {

// Both directions read these rows, so a format added to the enum needs a row here and a larger
// array size.
constexpr std::array<EnumName<TextFormat>, 6> kNames = {{
    {TextFormat::none, "none"},
    {TextFormat::JsonSingleRoot, "JsonSingleRoot"},
    {TextFormat::XmlSingleRoot, "XmlSingleRoot"},
    {TextFormat::Obsolete, "Obsolete"},
    {TextFormat::JsonSeveralRoot, "JsonSeveralRoot"},
    {TextFormat::XmlSeveralRoot, "XmlSeveralRoot"},
}};

}  // namespace

std::string ToString(TextFormat format) {
  return EnumToString<TextFormat>(kNames, format);
}

std::optional<TextFormat> ParseTextFormat(std::string_view text) {
  return ParseEnum<TextFormat>(kNames, text);
}

}  // namespace Kelvo
