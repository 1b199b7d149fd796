// The remote rules from a hostile server, on the phone against a loopback HTTPS server: a
// redirect out of https, and rules past every bound of what the mediation core can use.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "ads/mediation/remote/rules_bounds.h"
#include "tests/ads/mediation/remote/remote_rules_fixture.h"
#include "tests/support/clear_text_server.h"

namespace Kelvo::ADS::Core::testing {
namespace {

using engine::net::testing::ClearTextServer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr const char* kRules = R"({"Banner": [{"net": "Vungle"}], "Location": "DE"})";
// The packaged record of the tests: no providers, no orders.
constexpr const char* kPackaged = " | B - | I - | R -";

class HostileRulesTest : public RemoteRulesTest {
 protected:
  // How many log lines are exactly `line`.
  size_t Lines(const std::string& line) const {
    const auto entries = log.Entries();
    return static_cast<size_t>(std::count_if(
        entries.begin(), entries.end(), [&](const auto& entry) { return entry.message == line; }));
  }
};

TEST_F(HostileRulesTest, ARedirectToPlainHttpIsAFailedRequestAndNothingIsPutInForce) {
  ClearTextServer clear(kRules);
  ASSERT_TRUE(clear.Start());
  RedirectTo(clear.Url(kPage));
  StartLoad();
  ASSERT_TRUE(TickUntil([&] { return !completions.empty(); }));
  Tick();

  EXPECT_THAT(completions, ElementsAre(kPackaged));
  EXPECT_EQ(RulesText(AdsSettings::settings()), kPackaged);
  EXPECT_THAT(clear.Requests(), IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(CacheFile()));
  EXPECT_FALSE(engine::Preferences::Current().HasKey(AdsSettings::time_stamp_remote_update_prefs));
  // A failure like any other: asked again 20 seconds later.
  Tick(210);
  EXPECT_THAT(Queries(), SizeIs(2));
  EXPECT_THAT(completions, SizeIs(1));
}

// Rules in the short form past every bound: lists of 60 entries, two entries with texts past
// theirs, more distinct providers than the list holds, and a location of 40 characters.
std::string HostileRules() {
  nlohmann::json banner = nlohmann::json::array();
  for (int i = 0; i < 60; ++i)
    banner.push_back({{"net", "Net" + std::to_string(i)}});
  banner[5] = {{"net", std::string(40, 'N')}};
  banner[6] = {{"net", "AdMob"}, {"settings", std::string(1100, 'x')}};
  nlohmann::json interstitial = nlohmann::json::array();
  for (int i = 40; i < 100; ++i)
    interstitial.push_back({{"net", "Net" + std::to_string(i)}});
  return nlohmann::json{{"Banner", banner},
                        {"Interstitial", interstitial},
                        {"Rewarded", {{{"net", "AdMobRewarded"}}}},
                        {"Location", std::string(40, 'L')}}
      .dump();
}

TEST_F(HostileRulesTest, RulesPastTheirBoundsAreCutWithOneLinePerKindOfCut) {
  const std::string rules = HostileRules();
  ASSERT_LT(rules.size(), AdsSettings::remote_max_answer_bytes);
  Answer(200, rules);
  StartLoad();
  ASSERT_TRUE(TickUntil([&] { return !completions.empty(); }));
  Tick();

  const AdsSettingsData& in_force = AdsSettings::settings();
  // Banner takes its first 48 entries but the two with long texts; Interstitial adds one more
  // provider (Net48) before the list is full; the fallback takes the last place.
  ASSERT_THAT(in_force.providers, SizeIs(RulesBounds::max_providers));
  EXPECT_EQ(in_force.providers.back()->identifier(), "KelvoTarget_Low");
  EXPECT_EQ(in_force.providers[46]->identifier(), "Net48");
  EXPECT_THAT(*in_force.Banner, SizeIs(47));
  EXPECT_THAT(*in_force.Interstitial, SizeIs(10));
  EXPECT_THAT(*in_force.Rewarded, ElementsAre(47));
  EXPECT_EQ(in_force.Location, "");
  for (const auto& info : in_force.providers)
    EXPECT_TRUE(RulesBounds::Fits(*info)) << info->identifier();
  EXPECT_EQ(Lines("AdsSettings: the ad rules name 40 providers past the first 48; they are "
                  "left out"),
            1u);
  EXPECT_EQ(Lines("AdsSettings: 2 provider entries of the ad rules have a name over 32 or "
                  "parameters over 1024 characters; they are left out"),
            1u);
  EXPECT_EQ(Lines("AdsSettings: 24 order entries of the ad rules past the first 48 of their "
                  "order are left out"),
            1u);
  EXPECT_EQ(Lines("AdsSettings: 1 location or app id texts of the ad rules over their bound are "
                  "dropped"),
            1u);
  // The answer is cached as it came; read back, it is cut the same way again.
  EXPECT_EQ(engine::testing::ReadFile(CacheFile()), rules);
}

TEST_F(HostileRulesTest, RulesPastTheAnswersSizeBoundAreRefusedWhole) {
  nlohmann::json banner = nlohmann::json::array();
  banner.push_back({{"net", "Vungle"}, {"settings", std::string(300'000, 'x')}});
  Answer(200, nlohmann::json{{"Banner", banner}}.dump());
  StartLoad();
  ASSERT_TRUE(TickUntil([&] { return !completions.empty(); }));
  Tick();

  EXPECT_THAT(completions, ElementsAre(kPackaged));
  EXPECT_FALSE(std::filesystem::exists(CacheFile()));
}

}  // namespace
}  // namespace Kelvo::ADS::Core::testing
