// The remote rules on the phone, against a loopback HTTPS server: the request and its query, the
// cache's freshness, a failure before a success, no connection, answers that are refused, a
// slow answer, and a cache that cannot be read; off the phone no request is made.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/time/time.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/services/utils.h"
#include "framework/settings/kelvo_settings.h"
#include "tests/ads/mediation/remote/remote_rules_fixture.h"

namespace Kelvo::ADS::Core::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The answer names its providers inside the order, and reading it builds the list from them.
// Vungle gets index 0, the fallback KelvoTarget_Low joins as index 1 and ends the Banner order,
// hence "B 0,1". The orders the answer leaves out come out present but empty, written as "I " and
// "R ", whereas "-" would mean absent.
constexpr const char* kRules = R"({"Banner": [{"net": "Vungle"}], "Location": "DE"})";
constexpr const char* kInForce = "Vungle,KelvoTarget_Low | B 0,1 | I  | R  | DE";
// The packaged record of the tests: no providers, no orders.
constexpr const char* kPackaged = " | B - | I - | R -";

class RemoteRulesTestWithAlias : public RemoteRulesTest {
 protected:
  // The space and the ampersand would break a query pasted together raw; they have to travel as
  // "+" and "%26".
  RemoteRulesTestWithAlias() { options.identifier = "com.kelvo bomsel&kids"; }
};

// Follows one good answer through every effect it has: the completion, the settings in force, the
// log line, the analytics event, the query sent, and the cache with its time stamp.
TEST_F(RemoteRulesTestWithAlias, TheServersRulesAreAskedForCachedAndPutInForce) {
  std::vector<std::string> events;
  AnalyticsManager::OnLogEvent() += AnalyticsManager::LogEventHandler::FromLambda(
      [&](const std::string& name, const std::optional<AnalyticsFields>& fields) {
        // Other events may be logged during the load, so only this name is collected.
        if (name == "Kelvo_AdEvent")
          events.push_back(AnalyticsManager::ConvertFieldsToString(fields));
      });
  // The blanks around the rules are there to be trimmed: the cache comparison further down expects
  // kRules without them.
  Answer(200, std::string("\n  ") + kRules + "  \r\n");
  StartLoad();
  ASSERT_TRUE(TickUntil([&] { return !completions.empty(); }));
  EXPECT_THAT(completions, ElementsAre(kInForce));
  EXPECT_EQ(RulesText(AdsSettings::settings()), kInForce);
  EXPECT_TRUE(
      log.Contains("AdsSettings: the ad rules from the server are in force (Vungle, "
                   "KelvoTarget_Low)"));
  EXPECT_THAT(events, ElementsAre("locality:DE"));

  // The hash is taken over the identifier as it is, not as the query encodes it, followed by 0 and
  // the shared key. The key itself must not show up in the log entries.
  const std::string key = KelvoSettings::settings().ads_rules_key;
  EXPECT_THAT(Queries(), ElementsAre("platform=0&bundle=com.kelvo+bomsel%26kids&hash=" +
                                     Utils::Md5Sum("com.kelvo bomsel&kids0" + key)));
  for (const engine::LogEntry& entry : log.Entries(engine::LogLevel::Info))
    EXPECT_EQ(entry.message.find(key), std::string::npos) << entry.message;

  // The cache is written on the next frame, the answer as it came without its blanks.
  EXPECT_FALSE(std::filesystem::exists(CacheFile()));
  // This frame writes the cache, so the file may be read only after it.
  Tick();
  EXPECT_EQ(engine::testing::ReadFile(CacheFile()), kRules);
  // Accepting the rules also set the time stamp; without one the cache could not count as fresh on
  // a later load.
  EXPECT_FALSE(
      Utils::HasTimePassed(AdsSettings::time_stamp_remote_update_prefs, std::chrono::minutes(59)));
  // 300 frames of 0.1 s are 30 s, longer than the 20 s after which a failed request is repeated,
  // so a success is seen to end the asking.
  Tick(300);
  EXPECT_THAT(Queries(), SizeIs(1));
}

// The cache and the server hold different rules, so the completion shows which of them was used:
// at 59 minutes the cached Vungle without a request, at 61 minutes the server's InMobi after one
// request.
TEST_F(RemoteRulesTest, CachedRulesAreTrustedForAnHour) {
  Answer(200, R"({"Interstitial": [{"net": "InMobi"}]})");
  const struct {
    int minutes;
    const char* rules;
    size_t requests;
  } cases[] = {
      {59, kInForce, 0},
      {61, "InMobi,KelvoTarget_Low | B  | I 0,1 | R ", 1},
  };
  for (const auto& c : cases) {
    // The settings outlive an iteration, so each case goes back to the packaged record first;
    // otherwise the rules of the case before could pass for a result.
    AdsSettings::Replace(AdsSettings::PrepareDataForPlatform(engine::Platform::Android));
    completions.clear();
    // The server keeps its list of queries over the whole loop, so a case counts only what it
    // added.
    const size_t before = Queries().size();
    WriteCache(kRules, std::chrono::minutes(c.minutes));
    StartLoad();
    ASSERT_TRUE(TickUntil([&] { return !completions.empty(); })) << c.minutes;
    EXPECT_THAT(completions, ElementsAre(c.rules)) << c.minutes;
    EXPECT_EQ(Queries().size() - before, c.requests) << c.minutes;
  }
  EXPECT_TRUE(log.Contains("AdsSettings: the ad rules from the cache are in force"));
}

// One call of Load completes twice here: first with the packaged rules, so that the manager need
// not wait for the server, then with the server's rules once the repeated request succeeds.
TEST_F(RemoteRulesTest, AFailureStartsTheManagerWithThePackagedRulesAndTheRequestComesAgain) {
  Answer(503, "");
  Answer(200, kRules);
  StartLoad();
  ASSERT_TRUE(TickUntil([&] { return !completions.empty(); }));
  EXPECT_THAT(completions, ElementsAre(kPackaged));
  EXPECT_FALSE(std::filesystem::exists(CacheFile()));

  // The 20 seconds are game time: a paused game does not ask again.
  engine::Time::setTimeScale(0);
  // 30 s of frames at time scale 0 add nothing to the wait, so the full 20 s are still to come.
  Tick(300);
  EXPECT_THAT(Queries(), SizeIs(1));
  engine::Time::setTimeScale(1);
  // 195 frames are 19.5 s, just short of the repeat. The 50 frames that TickUntil may use next, 5
  // s, carry the wait past 20 s.
  Tick(195);
  EXPECT_THAT(Queries(), SizeIs(1));
  ASSERT_TRUE(TickUntil([&] { return completions.size() == 2; }));
  EXPECT_THAT(completions, ElementsAre(kPackaged, kInForce));
  EXPECT_THAT(Queries(), SizeIs(2));
}

// Being offline differs from a failed request: the packaged rules are not handed out, and the load
// stays open. When the connection returns, the same load goes on without a second call, and its
// single completion already carries the server's rules.
TEST_F(RemoteRulesTest, WithoutAConnectionNothingIsAskedAndNothingCompletesUntilItReturns) {
  engine().device().reachability = engine::NetworkReachability::NotReachable;
  Answer(200, kRules);
  StartLoad();
  Tick(300);
  EXPECT_THAT(Queries(), IsEmpty());
  EXPECT_THAT(completions, IsEmpty());
  engine().device().reachability = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
  ASSERT_TRUE(TickUntil([&] { return !completions.empty(); }));
  EXPECT_THAT(completions, ElementsAre(kInForce));
}

// The answer itself is good, so only the time limit can turn it into a failure. The server's
// handler goes on waiting at the gate until TearDown opens it.
TEST_F(RemoteRulesTest, AnAnswerHeldBeyondTheRequestsTimeIsAFailure) {
  AdsSettings::remote_request_timeout = std::chrono::milliseconds(300);
  Answer(200, kRules);
  HoldAnswers();
  StartLoad();
  ASSERT_TRUE(TickUntil([&] { return !completions.empty(); }));
  EXPECT_THAT(completions, ElementsAre(kPackaged));
}

TEST_F(RemoteRulesTest, ASlowAnswerAtTheNetworksOwnPaceIsWaitedFor) {
  // With this timing a response is taken when it really arrives, so the 30 frames below pass
  // without a completion and without a failure.
  engine().http().set_timing(engine::net::NetworkTiming::AsTheyArrive);
  Answer(200, kRules);
  HoldAnswers();
  StartLoad();
  Tick(30);
  EXPECT_THAT(completions, IsEmpty());
  ReleaseAnswers();
  // The answer now depends on the server's thread, not on a number of frames, so real time bounds
  // the loop. The minute only keeps a broken run from hanging; a good run leaves as soon as the
  // completion comes.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (completions.empty() && std::chrono::steady_clock::now() < give_up)
    Tick(1, 0.016);
  EXPECT_THAT(completions, ElementsAre(kInForce));
}

// Every case stamps its cache as 5 minutes old, well within the hour, so it is the content that
// leads to the request and not the age. The third text is sound JSON, but its order names index 3
// in a list whose only index is 0.
TEST_F(RemoteRulesTest, ACacheThatCannotBeUsedLeadsToARequest) {
  Answer(200, R"({"Rewarded": [{"net": "Chartboost"}]})");
  const struct {
    const char* name;
    const char* text;  // none: the cache is a folder
  } cases[] = {
      {"cut off", R"({"Banner": [{"net": "Vung)"},
      {"empty", ""},
      {"an order past its list", R"({"providers": [{"net": "Vungle"}], "Banner": [3]})"},
      {"a folder", nullptr},
  };
  for (const auto& c : cases) {
    AdsSettings::Replace(AdsSettings::PrepareDataForPlatform(engine::Platform::Android));
    completions.clear();
    // The case before left the server's accepted rules here as a file; remove_all takes away a
    // file as well as a folder.
    std::filesystem::remove_all(CacheFile());
    if (c.text) {
      WriteCache(c.text, std::chrono::minutes(5));
    } else {
      std::filesystem::create_directories(CacheFile());
      StampCache(std::chrono::minutes(5));
    }
    StartLoad();
    ASSERT_TRUE(TickUntil([&] { return !completions.empty(); })) << c.name;
    EXPECT_THAT(completions, ElementsAre("Chartboost,KelvoTarget_Low | B  | I  | R 0,1")) << c.name;
    // The write of the accepted rules is due on the next frame. Running it here keeps it from
    // landing on the cache that the next case prepares.
    Tick();
  }
  // One request for each of the four cases. The last case's folder is still in place, so the
  // attempt to store the rules neither replaced it nor kept them from coming into force.
  EXPECT_THAT(Queries(), SizeIs(4));
  EXPECT_TRUE(std::filesystem::is_directory(CacheFile()));
}

// Without a host the request went to a bare path ("getmediationrules.php?...") and failed, again
// every 20 seconds.
TEST_F(RemoteRulesTest, WithTheHostLeftEmptyNothingIsAskedAndThePackagedRulesStartAtOnce) {
  // Replaces the loopback address that SetUp put in, so the server is running but must not be
  // reached.
  ServerHosts::Override(AdsSettings::remote_host, "");
  Answer(200, kRules);
  StartLoad();
  // No frame has run yet: the completion comes from within Load itself.
  EXPECT_THAT(completions, ElementsAre(kPackaged));
  Tick(300);
  EXPECT_EQ(engine().http().pending(), 0u);
  EXPECT_THAT(Queries(), IsEmpty());
  // A fresh cache is still taken, without a request either.
  WriteCache(kRules, std::chrono::minutes(5));
  StartLoad();
  EXPECT_THAT(completions, ElementsAre(kPackaged, kInForce));
  Tick(300);
  EXPECT_THAT(Queries(), IsEmpty());
  // The line appears once over both loads and the 60 s of frames, so it is not repeated at the
  // pace of the retries.
  EXPECT_EQ(log.Count("AdsSettings: no promotion server is set; the ad rules are not asked for"),
            1);
}

// An answer the rules refuse: the manager starts with the packaged rules, nothing is cached and
// the request comes again. A game says nothing of it; a development run says why in one line.
struct RefusedAnswer {
  // Also the name of the test, for which GoogleTest takes only letters, digits and underscores,
  // without duplicates.
  const char* name;
  int status;
  std::string body;
  std::string why;  // how the development run's line ends (its beginning, for a client error)
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of RefusedAnswer.
void PrintTo(const RefusedAnswer& c, std::ostream* out) {
  *out << c.name;
}

// The entries alone reach the limit before the loop ends, and the text around them adds 14 bytes,
// so the result is past the limit whatever its value. It stays well-formed JSON, which leaves the
// size as the only reason to refuse it.
std::string Huge() {
  std::string entries;
  for (int i = 0; entries.size() < AdsSettings::remote_max_answer_bytes; ++i)
    entries += (i ? "," : "") + std::string(R"({"net": "Net)") + std::to_string(i) + "\"}";
  return R"({"Banner": [)" + entries + "]}";
}

// Both suites below run over this list. HttpError carries rules that would be accepted with status
// 200, so the status alone refuses them.
std::vector<RefusedAnswer> RefusedAnswers() {
  const std::string no_rules = "the answer holds no rules the game accepts";
  return {
      {"NotJson", 200, "<html>gateway</html>", "the answer is not JSON"},
      {"WrongTypes", 200, R"({"Banner": "Vungle", "Location": 3})", no_rules},
      {"ThreeEmptyLists", 200, R"({"Banner": [], "Interstitial": [], "Rewarded": []})", no_rules},
      {"OrderPastItsList", 200, R"({"providers": [{"net": "Vungle"}], "Interstitial": [1]})",
       no_rules},
      {"Blank", 200, " \n ", "the answer is empty"},
      {"HttpError", 500, kRules, "HTTP 500"},
      {"Huge", 200, Huge(), "TooLarge"},
  };
}

// The log's entries at warning level or above.
std::vector<std::string> Complaints(const engine::LogCapture& log) {
  std::vector<std::string> complaints;
  for (const engine::LogEntry& entry : log.Entries()) {
    // Every level other than Info counts, so a new level below Info would count as a complaint
    // too.
    if (entry.level != engine::LogLevel::Info)
      complaints.push_back(entry.Text());
  }
  return complaints;
}

constexpr const char* kRefused = "AdsSettings: the ad rules from the server are refused: ";

class RefusedAnswerTest : public RemoteRulesTest,
                          public ::testing::WithParamInterface<RefusedAnswer> {};

TEST_P(RefusedAnswerTest, LeavesThePackagedRulesInForceAndAsksAgainWithoutAWord) {
  Answer(GetParam().status, GetParam().body);
  StartLoad();
  ASSERT_TRUE(TickUntil([&] { return !completions.empty(); }));
  EXPECT_THAT(completions, ElementsAre(kPackaged));
  // 210 frames are 21 s: enough for one repeat after 20 s, too few for a second one at 40 s. The
  // repeat fails as well and does not complete the load again.
  Tick(210);
  EXPECT_THAT(Queries(), SizeIs(2));
  EXPECT_THAT(completions, SizeIs(1));
  EXPECT_FALSE(std::filesystem::exists(CacheFile()));
  // A time stamp without accepted rules would make a later load take an old cache for fresh.
  EXPECT_FALSE(engine::Preferences::Current().HasKey(AdsSettings::time_stamp_remote_update_prefs));
  EXPECT_THAT(Complaints(log), IsEmpty());
  EXPECT_EQ(log.Count("AdsSettings"), 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, RefusedAnswerTest, ::testing::ValuesIn(RefusedAnswers()),
                         [](const ::testing::TestParamInfo<RefusedAnswer>& info) {
                           return info.param.name;
                         });

// Takes over the fixture and the parameter type of its base, but GoogleTest instantiates suites by
// name, so it needs its own INSTANTIATE_TEST_SUITE_P.
class RefusedAnswerInDevelopmentTest : public RefusedAnswerTest {
 protected:
  RefusedAnswerInDevelopmentTest() { options.development = true; }
};

TEST_P(RefusedAnswerInDevelopmentTest, IsOneLineAnAttemptSayingWhy) {
  Answer(GetParam().status, GetParam().body);
  StartLoad();
  ASSERT_TRUE(TickUntil([&] { return !completions.empty(); }));
  const std::vector<std::string> first = Complaints(log);
  ASSERT_THAT(first, SizeIs(1));
  // rfind with position 0 matches only at the very beginning, so the reason may be followed by
  // details, as after "TooLarge".
  EXPECT_EQ(first[0].rfind(kRefused + GetParam().why, 0), 0u) << first[0];
  Tick(210);
  EXPECT_THAT(Queries(), SizeIs(2));
  // The second attempt adds exactly the same line, so nothing that changes between attempts may go
  // into it.
  EXPECT_THAT(Complaints(log), ElementsAre(first[0], first[0]));
  // Neither the address nor its hash of the shared key is in the line.
  EXPECT_EQ(first[0].find("getmediationrules"), std::string::npos);
  // The hash is the last field of the query; skipping the five characters of "hash=" leaves the
  // hash alone.
  EXPECT_EQ(first[0].find(Queries()[0].substr(Queries()[0].find("hash=") + 5)), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Answers, RefusedAnswerInDevelopmentTest,
                         ::testing::ValuesIn(RefusedAnswers()),
                         [](const ::testing::TestParamInfo<RefusedAnswer>& info) {
                           return info.param.name;
                         });

// Derives from AdsTest directly, so no loopback server stands behind these tests.
class RulesOffThePhoneTest : public ADS::testing::AdsTest,
                             public ::testing::WithParamInterface<engine::Platform> {
 protected:
  RulesOffThePhoneTest() : AdsTest(GetParam()) {}
};

// No frame is run, so the completion has to come before Load returns. The editor gets a Dummy
// provider in all three orders, the desktop the packaged record as it is.
TEST_P(RulesOffThePhoneTest, CompleteAtOnceWithoutARequest) {
  std::vector<std::string> completions;
  AdsSettings::Load([&](const std::shared_ptr<AdsSettingsData>& data) {
    completions.push_back(RulesText(*data));
  });
  const char* expected =
      GetParam() == engine::Platform::Editor ? "Dummy | B 0 | I 0 | R 0" : " | B - | I - | R -";
  EXPECT_THAT(completions, ElementsAre(expected));
  EXPECT_EQ(RulesText(AdsSettings::settings()), expected);
  EXPECT_EQ(engine().http().pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Platforms, RulesOffThePhoneTest,
                         ::testing::Values(engine::Platform::Desktop, engine::Platform::Editor),
                         [](const ::testing::TestParamInfo<engine::Platform>& info) {
                           return std::string(engine::ToString(info.param));
                         });

}  // namespace
}  // namespace Kelvo::ADS::Core::testing
