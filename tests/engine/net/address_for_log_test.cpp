#include "engine/net/address_for_log.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace engine::net {
namespace {

TEST(AddressForLog, MasksEveryQueryValueAndKeepsTheKeys) {
  const std::pair<std::string, std::string> cases[] = {
      {"https://h.example/collect?v=1&cid=42", "https://h.example/collect?v=***&cid=***"},
      {"?cid=123&v=1", "?cid=***&v=***"},
      // What is before the query is shown as it is.
      {"https://h.example:8443/Scr/getpromosetjson.php",
       "https://h.example:8443/Scr/getpromosetjson.php"},
      {"LanguageText/Textenglish", "LanguageText/Textenglish"},
      {"", ""},
      // An empty value hides nothing; an item without "=" is all value.
      {"https://h/p?a=&b=2", "https://h/p?a=&b=***"},
      {"https://h/p?token", "https://h/p?***"},
      {"https://h/p?a=1&&b", "https://h/p?a=***&&***"},
      {"https://h/p?", "https://h/p?"},
      // A value holding "=" or "?" is masked up to the next "&".
      {"https://h/p?k=a=b?c&n=1", "https://h/p?k=***&n=***"},
      // The fragment and the user part of the host are masked whole.
      {"https://h/p?a=1#section", "https://h/p?a=***#***"},
      {"https://h/p#", "https://h/p#"},
      {"https://name:secret@h.example/p?x=1", "https://***@h.example/p?x=***"},
      {"https://h.example/a@b", "https://h.example/a@b"},
      {"https://h.example?q=a@b", "https://h.example?q=***"},
      // Escaped values are values all the same.
      {"https://h/p?cd=a_com.kelvo%26x&el=CLIENT+ID", "https://h/p?cd=***&el=***"},
  };
  for (const auto& [address, shown] : cases)
    EXPECT_EQ(AddressForLog(address), shown) << '"' << address << '"';
}

}  // namespace
}  // namespace engine::net
