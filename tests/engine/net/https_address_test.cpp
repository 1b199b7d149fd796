#include "engine/net/https_address.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace engine::net {
namespace {

TEST(HttpsAddress, TellsWhereEachPartOfAnAddressMayEnd) {
  const std::pair<std::string, bool> cases[] = {
      {"https://h", true},
      {"hTTpS://h", true},
      {"https://user:pw@h.example:8443/p/q;x=1?a=1/2?b#frag?/:@", true},
      {"https://@h", true},
      {"https://h?x#y", true},
      {"https://h/a?b?c", true},
      {"https://h#", true},
      {"https://h:80/", true},
      {"https://h:", false},
      {"https://h:80a", false},
      {"https://h:80:81", false},
      {"https://:80", false},
      {"https://a@b@c", false},
      {"https://u[1]@h", false},
      {"https://h#a#b", false},
      {"https://h/\xc3\xbc", false},
      {std::string("https://h\0", 10), false},
      {"https:/h", false},
      {" https://h", false},
  };
  for (const auto& [text, valid] : cases)
    EXPECT_EQ(IsHttpsAddress(text), valid) << '"' << text << '"';
}

TEST(HttpsAddress, AnAddressOfAnyLengthIsCheckedWithoutRecursion) {
  const std::string path(50'000, 'a');
  EXPECT_TRUE(IsHttpsAddress("https://kelvo.example/" + path));
  EXPECT_TRUE(IsHttpsAddress("https://" + path));
  EXPECT_FALSE(IsHttpsAddress("https://kelvo.example/" + path + " "));
  EXPECT_FALSE(IsHttpsAddress("https://" + std::string(1'000'000, '@')));
}

}  // namespace
}  // namespace engine::net
