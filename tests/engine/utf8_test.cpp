#include "engine/math/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(Utf8Prefix, CountsCharactersAndNeverCutsASequence) {
  const struct {
    std::string text;
    size_t characters;
    std::string prefix;
  } cases[] = {
      {"Kelvo Cars", 5, "Kelvo"},
      {"Kelvo", 5, "Kelvo"},
      {"Kelvo", 50, "Kelvo"},
      {"", 3, ""},
      {"Выйти", 2, "Вы"},
      // A four-byte sequence is one character.
      {"a\xF0\x9F\x90\xACz", 2, "a\xF0\x9F\x90\xAC"},
      // A byte that starts nothing well formed is a character of its own.
      {"\xFF\xFEok", 3, "\xFF\xFEo"},
      // A sequence cut off at the end is taken byte by byte.
      {"ab\xD0", 3, "ab\xD0"},
      {"Kelvo", 0, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Utf8Prefix(c.text, c.characters), c.prefix) << c.text << " " << c.characters;
}

}  // namespace
}  // namespace engine
