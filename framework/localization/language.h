// The languages the game can speak, numbered as records store them.
//
// Settings list languages (the audio's standard language, the languages on offer, those kept in
// local storage) and paths to language resources use a language's name in lower case.
//
//   Languages::Language lang = Languages::ParseLanguage("english").value_or(Languages::None);
//   std::string folder = Languages::ToLowerString(lang);  // "english"
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kelvo::Languages {

enum Language : int32_t {
  None = 0,
  Arabic = 1,
  Chinese = 6,
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  English = 10,
  Finnish = 13,
  French = 14,
  German = 15,
  Italian = 21,
  Japanese = 22,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Romanian = 29,
  Russian = 30,
  Spanish = 34,
  Swedish = 35,
  Greek = 16,
  Turkish = 37,
  Hindi = 50,
  Hebrew = 17,
  Indonesian = 20,
  Korean = 23,
  Thai = 36,
  Ukrainian = 38,
  Catalan = 5,
  Belarusian = 3,
  Vietnamese = 39,
};

// "English"; a number without a name is written as its decimal text.
std::string ToString(Language language);
// The name in lower case ("english"), as language resource paths spell it.
std::string ToLowerString(Language language);
// A name in any case, or the decimal number of a named language.
std::optional<Language> ParseLanguage(std::string_view text);

}  // namespace Kelvo::Languages
