#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

#include "engine/math/number_parse.h"

namespace engine {
namespace {

TEST(NumberParseTest, ReadsWholeNumbersAndRefusesTheRest) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"42", 42},
      {"-7", -7},
      {"+7", 7},
      {"007", 7},
      {" 12\t\n", 12},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"1.5", std::nullopt},
      {"12abc", std::nullopt},
      {"1 2", std::nullopt},
      {"+-1", std::nullopt},
      {"++1", std::nullopt},
      {"+", std::nullopt},
      {"0x10", std::nullopt},
      {"1,000", std::nullopt},
  };
  for (auto [text, expected] : cases)
    EXPECT_EQ(ParseInt(text), expected) << '"' << text << '"';
}

TEST(NumberParseTest, ReadsDecimalNumbersWithAPointOnly) {
  const std::pair<const char*, std::optional<float>> cases[] = {
      {"0.5", 0.5f},
      {"-2.25", -2.25f},
      {"+1.5", 1.5f},
      {" 3 ", 3.0f},
      {".5", 0.5f},
      {"1e3", 1000.0f},
      {"2.5E-1", 0.25f},
      {"007", 7.0f},
      {"0,5", std::nullopt},
      {"1.5f", std::nullopt},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"1e50", std::nullopt},
      {"0x1p3", std::nullopt},
      {"1.5.2", std::nullopt},
      {"+-0.5", std::nullopt},
  };
  for (auto [text, expected] : cases)
    EXPECT_EQ(ParseFloat(text), expected) << '"' << text << '"';
}

// A German C locale writes and reads "0,5"; the parser must not follow it.
TEST(NumberParseTest, IgnoresACommaDecimalLocale) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  const std::string restore = previous ? previous : "C";
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
    GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed";
  EXPECT_EQ(ParseFloat("0.5"), 0.5f);
  EXPECT_EQ(ParseFloat("2.75"), 2.75f);
  EXPECT_EQ(ParseFloat("0,5"), std::nullopt);
  EXPECT_EQ(ParseInt("1.000"), std::nullopt);
  std::setlocale(LC_NUMERIC, restore.c_str());
}

TEST(NumberParseTest, ReadsDoublesInTheirWholeRange) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"2.5", 2.5},          {"1e308", 1e308},        {"-1e308", -1e308},    {"1e-320", 1e-320},
      {"1e50", 1e50},        {"1e309", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
      {"1,5", std::nullopt}, {"", std::nullopt},
  };
  for (auto [text, expected] : cases)
    EXPECT_EQ(ParseDouble(text), expected) << '"' << text << '"';
}

}  // namespace
}  // namespace engine
