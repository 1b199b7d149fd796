#include "engine/net/url_escape.h"

#include <gtest/gtest.h>

namespace engine::net {
namespace {

TEST(UrlEscape, KeepsOnlyTheUnreservedCharactersAndFormEscapingWritesSpacesAsPlus) {
  struct Case {
    const char* text;
    const char* percent;
    const char* form;
  };
  const Case cases[] = {
      {"com.kelvo.cars_2-x~", "com.kelvo.cars_2-x~", "com.kelvo.cars_2-x~"},
      {"a b", "a%20b", "a+b"},
      {"k:v;k2:v2", "k%3Av%3Bk2%3Av2", "k%3Av%3Bk2%3Av2"},
      {"&=?/#%+", "%26%3D%3F%2F%23%25%2B", "%26%3D%3F%2F%23%25%2B"},
      {"\xD0\x96", "%D0%96", "%D0%96"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PercentEncode(c.text), c.percent) << c.text;
    EXPECT_EQ(FormEscape(c.text), c.form) << c.text;
  }
}

}  // namespace
}  // namespace engine::net
