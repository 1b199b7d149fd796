/*
 * Converts languages to names and back over one constant table. The lower-case form is derived
 * from ToString, so a name is spelled in one place only.
 */
#include "framework/localization/language.h"

#include <array>

#include "framework/services/enum_names.h"

namespace Kelvo::Languages {
namespace {

// The size is a literal, so adding a language means adding a row and raising 30. Enumerator values
// have gaps and the rows are not in numeric order, so a value is no index into this table.
constexpr std::array<EnumName<Language>, 30> kNames = {{
    {None, "None"},
    {Arabic, "Arabic"},
    {Chinese, "Chinese"},
    {Czech, "Czech"},
    {Danish, "Danish"},
    {Dutch, "Dutch"},
    {English, "English"},
    {Finnish, "Finnish"},
    {French, "French"},
    {German, "German"},
    {Italian, "Italian"},
    {Japanese, "Japanese"},
    {Norwegian, "Norwegian"},
    {Polish, "Polish"},
    {Portuguese, "Portuguese"},
    {Romanian, "Romanian"},
    {Russian, "Russian"},
    {Spanish, "Spanish"},
    {Swedish, "Swedish"},
    {Greek, "Greek"},
    {Turkish, "Turkish"},
    {Hindi, "Hindi"},
    {Hebrew, "Hebrew"},
    {Indonesian, "Indonesian"},
    {Korean, "Korean"},
    {Thai, "Thai"},
    {Ukrainian, "Ukrainian"},
    {Catalan, "Catalan"},
    {Belarusian, "Belarusian"},
    {Vietnamese, "Vietnamese"},
}};

}  // namespace

std::string ToString(Language language) {
  return EnumToString<Language>(kNames, language);
}

// Lowering ASCII letters is enough for these names; a value without a name, such as 99, stays
// "99".
std::string ToLowerString(Language language) {
  std::string name = ToString(language);
  for (char& c : name)
    c = AsciiLower(c);
  return name;
}

std::optional<Language> ParseLanguage(std::string_view text) {
  return ParseEnum<Language>(kNames, text);
}

}  // namespace Kelvo::Languages
