#include "engine/net/failed_lookups.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace engine::net {
namespace {

using namespace std::chrono_literals;

struct HostCase {
  const char* address;
  const char* host;
};

TEST(HostOf, IsTheLowerCaseHostWithoutUserOrPort) {
  const HostCase cases[] = {
      {"https://promo.kelvo.example/Scr/getpromosetjson.php?bundle=a", "promo.kelvo.example"},
      {"https://Promo.Kelvo.EXAMPLE", "promo.kelvo.example"},
      {"https://user:secret@h.example:8443/a", "h.example"},
      {"https://h.example?q=a@b", "h.example"},
      {"https://h.example#top", "h.example"},
      {"https://127.0.0.1:5555/Scr/", "127.0.0.1"},
      {"https://[::1]:5555/", "[::1]"},
      {"LanguageText/Text", ""},
      {"", ""},
  };
  for (const HostCase& c : cases)
    EXPECT_EQ(HostOf(c.address), c.host) << c.address;
}

class FailedLookupsTest : public ::testing::Test {
 protected:
  FailedLookups::Clock::time_point now_{};
  FailedLookups failed_{[this] { return now_; }};
};

TEST_F(FailedLookupsTest, AFailureAnswersForTheAskersPeriodOnly) {
  failed_.Note("h.example", "Could not resolve host: h.example");
  now_ += 4999ms;

  const std::string* error = failed_.Recent("h.example", 5s);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(*error, "Could not resolve host: h.example");
  EXPECT_EQ(failed_.Recent("h.example", 4s), nullptr) << "a shorter period asks again";
  EXPECT_EQ(failed_.Recent("h.example", 0ms), nullptr) << "no period always asks";
  EXPECT_EQ(failed_.Recent("other.example", 5s), nullptr);
  now_ += 1ms;
  EXPECT_EQ(failed_.Recent("h.example", 5s), nullptr) << "the period has run";
}

TEST_F(FailedLookupsTest, ALaterFailureStartsAgainAndAGoodLookupClearsIt) {
  failed_.Note("h.example", "first");
  now_ += 10s;
  failed_.Note("h.example", "second");
  now_ += 3s;
  ASSERT_NE(failed_.Recent("h.example", 5s), nullptr);
  EXPECT_EQ(*failed_.Recent("h.example", 5s), "second");

  failed_.Forget("h.example");

  EXPECT_EQ(failed_.Recent("h.example", 5s), nullptr);
  EXPECT_TRUE(failed_.empty());
}

TEST_F(FailedLookupsTest, AnAddressWithoutHostIsNeverKept) {
  failed_.Note("", "no host");
  EXPECT_TRUE(failed_.empty());
}

}  // namespace
}  // namespace engine::net
