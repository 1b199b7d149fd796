/*
 * Checks the conversions between enum values and texts for languages, text formats and transition
 * methods. Each table pairs a name with its number and is run both ways: value to name, then name
 * and number text back to value. Texts that match neither must give no value.
 */
#include <gtest/gtest.h>

#include "framework/localization/language.h"
#include "framework/localization/text_format.h"
#include "framework/scene_management/transition_method.h"

namespace Kelvo {
namespace {

using Languages::Language;
using SceneManagement::TransitionMethod;

// Records store these numbers, so each name must keep its number.
TEST(LanguageNames, EveryLanguageKeepsItsNameAndNumber) {
  // The numbers have gaps, such as 2 and 4, so they are written out instead of being taken from
  // the row's position.
  const struct {
    const char* name;
    int number;
  } languages[] = {
      {"None", 0},       {"Arabic", 1},      {"Chinese", 6},     {"Czech", 7},
      {"Danish", 8},     {"Dutch", 9},       {"English", 10},    {"Finnish", 13},
      {"French", 14},    {"German", 15},     {"Italian", 21},    {"Japanese", 22},
      {"Norwegian", 26}, {"Polish", 27},     {"Portuguese", 28}, {"Romanian", 29},
      {"Russian", 30},   {"Spanish", 34},    {"Swedish", 35},    {"Greek", 16},
      {"Turkish", 37},   {"Hindi", 50},      {"Hebrew", 17},     {"Indonesian", 20},
      {"Korean", 23},    {"Thai", 36},       {"Ukrainian", 38},  {"Catalan", 5},
      {"Belarusian", 3}, {"Vietnamese", 39},
  };
  for (const auto& l : languages) {
    SCOPED_TRACE(l.name);
    const Language language = static_cast<Language>(l.number);
    EXPECT_EQ(Languages::ToString(language), l.name);
    EXPECT_EQ(Languages::ParseLanguage(l.name), language);
    EXPECT_EQ(Languages::ParseLanguage(std::to_string(l.number)), language);
  }
}

TEST(LanguageNames, ParseIgnoresCaseAndRejectsOtherTexts) {
  EXPECT_EQ(Languages::ParseLanguage("ENGLISH"), Languages::English);
  EXPECT_EQ(Languages::ParseLanguage("vietNAMESE"), Languages::Vietnamese);
  // The whole text has to match: a prefix, a blank, a sign or a trailing letter is refused. A
  // well-formed number is refused too when no language has it, like 2, or when it is too large to
  // hold.
  for (const char* text : {"", "Englis", "English ", " 10", "10x", "+10", "2", "-1", "Klingon",
                           "99999999999999999999"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Languages::ParseLanguage(text), std::nullopt);
  }
}

TEST(LanguageNames, UnnamedNumberIsWrittenAsItsNumberAndLowerNamesForPaths) {
  // This direction does not come back: the value 2 is written as "2", but ParseLanguage refuses
  // "2".
  EXPECT_EQ(Languages::ToString(static_cast<Language>(2)), "2");
  EXPECT_EQ(Languages::ToLowerString(Languages::Belarusian), "belarusian");
  EXPECT_EQ(Languages::ToLowerString(Languages::None), "none");
}

TEST(TextFormatNames, NamesNumbersAndCase) {
  // The position in the list is the enum's number, so a name inserted in the middle would shift
  // those after it.
  const char* names[] = {"none",     "JsonSingleRoot",  "XmlSingleRoot",
                         "Obsolete", "JsonSeveralRoot", "XmlSeveralRoot"};
  for (int number = 0; number < 6; ++number) {
    SCOPED_TRACE(names[number]);
    const auto format = static_cast<TextFormat>(number);
    EXPECT_EQ(ToString(format), names[number]);
    EXPECT_EQ(ParseTextFormat(names[number]), format);
    EXPECT_EQ(ParseTextFormat(std::to_string(number)), format);
  }
  EXPECT_EQ(ParseTextFormat("NONE"), TextFormat::none);
  // 6 is the first number past the last format, and "Json" is merely the start of two names.
  EXPECT_EQ(ParseTextFormat("6"), std::nullopt);
  EXPECT_EQ(ParseTextFormat("Json"), std::nullopt);
}

TEST(TransitionMethodNames, NamesNumbersAndCase) {
  // As above, position is number: Default is 0, Tween 1 and None 2, which makes "3" the first
  // number refused below.
  const char* names[] = {"Default", "Tween", "None"};
  for (int number = 0; number < 3; ++number) {
    SCOPED_TRACE(names[number]);
    const auto method = static_cast<TransitionMethod>(number);
    EXPECT_EQ(SceneManagement::ToString(method), names[number]);
    EXPECT_EQ(SceneManagement::ParseTransitionMethod(names[number]), method);
    EXPECT_EQ(SceneManagement::ParseTransitionMethod(std::to_string(number)), method);
  }
  EXPECT_EQ(SceneManagement::ParseTransitionMethod("tween"), TransitionMethod::Tween);
  EXPECT_EQ(SceneManagement::ParseTransitionMethod("3"), std::nullopt);
  EXPECT_EQ(SceneManagement::ParseTransitionMethod("Fade"), std::nullopt);
}

}  // namespace
}  // namespace Kelvo
