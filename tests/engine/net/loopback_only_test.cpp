// A process confined to this machine: which addresses are loopback ones, and a request to any
// other host failing at once while loopback servers still answer. Every test program is
// confined so (tests/support/test_main.cpp).
#include "engine/net/loopback_only.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/engine/net/http_fixture.h"

namespace engine::net::testing {
namespace {

struct AddressCase {
  const char* url;
  bool loopback;
};

TEST(LoopbackAddress, OnlyHostsOfThisMachineAreLoopbackOnes) {
  for (const AddressCase& c : {
           AddressCase{"https://127.0.0.1:8443/Scr/", true},
           AddressCase{"https://127.255.3.4/", true},
           AddressCase{"https://localhost/x", true},
           AddressCase{"https://[::1]:9/", true},
           AddressCase{"https://user:pw@127.0.0.1/p?q=https://example.org/", true},
           AddressCase{"https://promo.kelvo.example/Scr/", false},
           AddressCase{"https://127.0.0.1.example.org/", false},
           AddressCase{"https://128.0.0.1/", false},
           AddressCase{"https://10.0.0.1/", false},
           AddressCase{"https://[::2]/", false},
           AddressCase{"https://localhost.example/", false},
           AddressCase{"https://example.org/?h=127.0.0.1", false},
           AddressCase{"LanguageText/Text", false},
           AddressCase{"", false},
       }) {
    EXPECT_EQ(IsLoopbackAddress(c.url), c.loopback) << c.url;
  }
}

TEST_F(HttpTest, ATestReachesNoHostButALoopbackOne) {
  ASSERT_TRUE(OnlyLoopbackReached());
  server_.routes().Get("/here", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("on this machine", "text/plain");
  });
  ASSERT_TRUE(server_.Start());

  const std::optional<HttpResponse> outside = Fetch("https://promo.kelvo.example/Scr/list");
  ASSERT_TRUE(outside) << "refused in the next frame, like any failed request";
  EXPECT_EQ(outside->error, HttpError::Network);
  EXPECT_THAT(outside->error_message, ::testing::HasSubstr("not a loopback address"));
  EXPECT_EQ(outside->status, 0);

  const std::optional<HttpResponse> here = Fetch(server_.Url("/here"));
  ASSERT_TRUE(here);
  EXPECT_EQ(here->body, "on this machine");
}

}  // namespace
}  // namespace engine::net::testing
