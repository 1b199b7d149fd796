// The analytics senders: the measurement-protocol hits a loopback HTTPS server receives, query by
// query, and the engine analytics service's custom events, for the hub's events on a phone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engagement/analytics_senders/google_analytics.h"
#include "engagement/engagement_hooks.h"
#include "engine/objects/scene.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/services/utils.h"
#include "framework/settings/kelvo_settings.h"
#include "framework/settings/server_hosts.h"
#include "tests/engagement/served_fixture.h"
#include "tests/support/clear_text_server.h"

namespace Kelvo::EngagementTests {
namespace {

using AnalyticsLog::GoogleAnalytics;
using engine::net::testing::ClearTextServer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Adds to the served fixture a start like the game's and a line between the start's traffic and
// the case's own: what the start caused is kept in `start_hits_` and `start_events_`, and what
// follows is read through Hits and `analytics->events`.
class SendersTest : public ServedTest {
 protected:
  // Boots, runs the engagement hooks of both stages as the game does, and lets the hub's
  // "StartApplication" go out, so each case sees only its own hits.
  void Boot() {
    Start();
    // Set before the hooks run; without a host the senders report that none is set and send no
    // hits.
    ServerHosts::Override("analytics", Url(""));
    StartupHooks hooks;
    RegisterEngagementHooks(hooks);
    hooks.Run(StartupStage::BeforeFirstScene);
    hooks.Run(StartupStage::AfterFirstScene);
    Tick();
    // A failure here leaves only Boot, and the case that called it carries on.
    ASSERT_TRUE(TickUntilAnswered());
    start_hits_ = Requests();
    // The same filter as in Hits, which skips as many entries as are counted here; the two have to
    // stay alike.
    std::erase_if(start_hits_,
                  [](const std::string& target) { return !target.starts_with("/collect"); });
    // The engine's events are copied and then emptied, while the server's requests stay and are
    // skipped by count.
    start_events_ = analytics->events;
    analytics->events.clear();
  }
  // The hits received since Boot (the promotion module's requests are not hits).
  std::vector<std::string> Hits() {
    // Filters first and then drops the start's hits from the front: of a promotion request, the
    // start's hit and a new hit, two remain after the filter and one after the drop. This holds
    // because Boot waited for the start's answers, so its hits come first.
    std::vector<std::string> all = Requests();
    std::erase_if(all, [](const std::string& target) { return !target.starts_with("/collect"); });
    all.erase(all.begin(), all.begin() + static_cast<long>(start_hits_.size()));
    return all;
  }
  // Everything of a hit before its own parameters: "/collect?v=1&ul=english&t=<type>" and the
  // client part.
  std::string Head(const std::string& type) {
    // The tracking id here is the built-in one, so a case that changes the id cannot compare
    // against this text. The installation id is asked for at each call.
    return "/collect?v=1&ul=english&t=" + type +
           "&sr=1920x1080&an=com.kelvo.bomsel&tid=UA-00000000-1&aid=com.kelvo.bomsel&cid=" +
           Utils::GetUID() + "&_u=.sB&av=a_com.kelvo.bomsel_1.2.3&_v=ma1b3";
  }

  std::vector<std::string> start_hits_;
  std::vector<std::string> start_events_;
};

// The hit repeats the event's name as category and action, with value 0 and an empty label. Other
// events without fields give no hit, as the `LevelComplete` case shows.
TEST_F(SendersTest, TheStartOfTheApplicationIsOneEventHitAndOneEngineEvent) {
  Boot();
  EXPECT_THAT(start_hits_,
              ElementsAre(Head("event") + "&ec=StartApplication&ea=StartApplication&ev=0&el="
                                          "&qt=2500&z=185"));
  EXPECT_THAT(start_events_, ElementsAre("StartApplication"));
}

TEST_F(SendersTest, ASceneChangeIsOneScreenViewAndOneEngineEvent) {
  Boot();
  // Nothing is logged by the case itself; loading the scene is enough. The hit names the screen
  // with the client part before it, while the engine's event has the bare scene name.
  engine().scenes().LoadNow("MainMenu");
  ASSERT_TRUE(TickUntilAnswered());
  EXPECT_THAT(Hits(),
              ElementsAre(Head("appview") + "&cd=a_com.kelvo.bomsel_1.2.3_MainMenu&qt=2500&z=185"));
  EXPECT_THAT(analytics->events, ElementsAre("LogScreen screen=MainMenu"));
}

TEST_F(SendersTest, AnEventWithFieldsCarriesThemAsItsActionEscaped) {
  Boot();
  // The fields are joined as `name:value` with a semicolon between them and then escaped, so `:`
  // becomes `%3A` and `;` becomes `%3B`. The engine's service gets the same fields unescaped.
  AnalyticsManager::Log("Promo",
                        AnalyticsFields{{"MainMenu", "com.kelvo.cars"}, {"Platform", "Android"}});
  ASSERT_TRUE(TickUntilAnswered());
  EXPECT_THAT(Hits(), ElementsAre(Head("event") +
                                  "&ec=Promo&ea=MainMenu%3Acom.kelvo.cars%3BPlatform%3AAndroid"
                                  "&ev=0&el=&qt=2500&z=185"));
  EXPECT_THAT(analytics->events, ElementsAre("Promo MainMenu=com.kelvo.cars Platform=Android"));
}

TEST_F(SendersTest, EveryFieldOfAHitIsEscapedAndTheClientIdLabelIsTheInstallationId) {
  Boot();
  // The arguments are category, action, label and value. A space becomes `+`, `&` becomes `%26`
  // and `=` becomes `%3D`, so the label `a b&c=d` cannot start a parameter of its own.
  GoogleAnalytics::LogEvent("Shop & more", "buy", "a b&c=d", 7);
  // This label is a placeholder: the hit carries the installation id in its place.
  GoogleAnalytics::LogEvent("Cat", "Act", "CLIENT_ID", 0);
  GoogleAnalytics::LogError("disk full", true);
  GoogleAnalytics::LogScreen("Scene 5&x");
  // Waits for the number of hits, since four requests are under way at once.
  ASSERT_TRUE(TickUntil([this] { return Hits().size() == 4; }));
  // The hits are in flight together and may arrive in any order.
  EXPECT_THAT(Hits(),
              ::testing::UnorderedElementsAre(
                  Head("event") + "&ec=Shop+%26+more&ea=buy&ev=7&el=a+b%26c%3Dd" + "&qt=2500&z=185",
                  Head("event") + "&ec=Cat&ea=Act&ev=0&el=" + Utils::GetUID() + "&qt=2500&z=185",
                  Head("exception") + "&exd=disk+full&exf=1&qt=2500&z=185",
                  Head("appview") + "&cd=a_com.kelvo.bomsel_1.2.3_Scene+5%26x" + "&qt=2500&z=185"));
}

TEST_F(SendersTest, TheSettingsTrackingIdIsUsedTrimmedAndTheBuiltInOneWithoutIt) {
  Boot();
  EXPECT_EQ(GoogleAnalytics::GetAnalyticsID(), "UA-00000000-1");
  // The id is read from the settings at each call, so the change shows at once, without its
  // surrounding spaces and line break.
  KelvoSettings::settings().android_analytics_id = "  UA-4242-7\n";
  EXPECT_EQ(GoogleAnalytics::GetAnalyticsID(), "UA-4242-7");
  // The sender is started a second time, and the single hit below shows that this does not double
  // what is sent.
  GoogleAnalytics::StaticAwake();
  GoogleAnalytics::LogScreen("Menu");
  ASSERT_TRUE(TickUntilAnswered());
  ASSERT_EQ(Hits().size(), 1u);
  // The `&` on both sides pins the whole value; an untrimmed or longer id would not match.
  EXPECT_NE(Hits()[0].find("&tid=UA-4242-7&"), std::string::npos) << Hits()[0];
}

// A failed hit is the sender's one error line, whatever failed, and the installation id the hit
// carries is nowhere in the log.
struct FailedHit {
  // Lets the test framework print a case by its name instead of by its bytes.
  friend void PrintTo(const FailedHit& c, std::ostream* os) { *os << c.name; }
  // Also the ending of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  Answer answer;
  const char* line;  // how the sender's line begins
};

// The parameter interface is added separately because SendersTest already derives from the
// framework's test class.
class FailedHitTest : public SendersTest, public ::testing::WithParamInterface<FailedHit> {};

TEST_P(FailedHitTest, IsLoggedOnceWithoutTheInstallationIdAndNotSentAgain) {
  // Served before Boot, so the start's hit fails as well; clearing the log afterwards leaves only
  // the lines of the hit under test.
  Serve("/collect", GetParam().answer);
  Boot();
  log.Clear();
  GoogleAnalytics::LogScreen("Menu");
  ASSERT_TRUE(TickUntilAnswered());
  // Many more frames after the answer, so that a second attempt would have time to show in the
  // count below.
  Tick(600);
  EXPECT_EQ(Hits().size(), 1u);
  const std::vector<engine::LogEntry> entries = log.Entries();
  // Entries of all levels are counted, so an extra warning or note about the same failure would
  // fail the case too.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].level, engine::LogLevel::Error);
  // `rfind` with position 0 matches only at the start, so this is a prefix test and the rest of
  // the line is free.
  EXPECT_EQ(entries[0].message.rfind(GetParam().line, 0), 0u) << entries[0].message;
  // The id and its parameter name are searched for separately, so a logged piece of the hit's
  // address is caught by either.
  EXPECT_EQ(entries[0].message.find(Utils::GetUID()), std::string::npos) << entries[0].message;
  EXPECT_EQ(entries[0].message.find("cid="), std::string::npos) << entries[0].message;
}

// One case gets a complete answer with an error status, the other a body broken off midway; the
// sender names the status in the first and a network error in the second.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailedHitTest,
    ::testing::Values(FailedHit{"ServerError", Answer{500, "down"},
                                "GoogleAnalytics: error sending event - HTTP 500"},
                      FailedHit{"ClosedMidAnswer",
                                Answer{.body = std::string(4096, 'x'), .cut = true},
                                "GoogleAnalytics: error sending event - Network"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SendersTest, AHitRedirectedToPlainHttpFailsAndNeverGoesOutInTheClear) {
  ClearTextServer clear("");
  ASSERT_TRUE(clear.Start());
  // The redirect is in place before Boot, so it meets the start's hit as well as the one logged
  // below.
  Serve("/collect", Answer{.status = 307, .location = clear.Url("/collect")});
  Boot();
  log.Clear();
  GoogleAnalytics::LogScreen("Menu");
  ASSERT_TRUE(TickUntilAnswered());

  // Neither the start's hit nor this one, each with the installation id.
  EXPECT_THAT(clear.Requests(), IsEmpty());
  // The hit did reach the https server, so the empty list above means that the redirect was not
  // followed, not that nothing was sent.
  EXPECT_EQ(Hits().size(), 1u);
  EXPECT_THAT(Messages(engine::LogLevel::Error),
              ElementsAre("GoogleAnalytics: error sending event - Network: a redirect left https; "
                          "it is not followed"));
}

TEST_F(SendersTest, AFailingEngineAnalyticsServiceIsLoggedAndNeverReachesTheCaller) {
  Boot();
  // Set after Boot, so the start's event still goes through and the one exception logged belongs
  // to `Custom`.
  analytics->failing = true;
  EXPECT_NO_THROW(AnalyticsManager::Log("Custom", "level", 3));
  ASSERT_TRUE(TickUntilAnswered());
  ASSERT_EQ(log.Entries(engine::LogLevel::Exception).size(), 1u);
  EXPECT_EQ(log.Entries(engine::LogLevel::Exception)[0].message,
            "AnalyticsEngineLog: engine analytics runtime_error - analytics service is down");
  // The other sender still sent its hit.
  EXPECT_THAT(Hits(),
              ElementsAre(Head("event") + "&ec=Custom&ea=level%3A3&ev=0&el=" + "&qt=2500&z=185"));
}

TEST_F(SendersTest, AnOtherEventWithoutFieldsIsAnEngineEventAndNoHit) {
  Boot();
  // An event without fields reaches the engine's service but not the collection server;
  // `LogScreen` without fields reaches neither.
  AnalyticsManager::Log("LevelComplete", AnalyticsFields{});
  AnalyticsManager::Log("LogScreen", AnalyticsFields{});
  // No answer is expected, so a fixed number of frames is run in which an unwanted hit could go
  // out.
  Tick(3);
  EXPECT_THAT(Hits(), IsEmpty());
  EXPECT_THAT(analytics->events, ElementsAre("LevelComplete"));
}

TEST_F(SendersTest, WithoutACollectionHostSetNoHitIsSent) {
  // Boot is not used because it sets the collection host. Only the first stage of hooks runs.
  Start();
  StartupHooks hooks;
  RegisterEngagementHooks(hooks);
  hooks.Run(StartupStage::BeforeFirstScene);
  AnalyticsManager::Log("Promo", "MoreGames", "pub");
  Tick(3);
  EXPECT_THAT(Requests(), IsEmpty());
  EXPECT_TRUE(log.Contains("GoogleAnalytics: no collection host is set; no hits are sent"));
  // `Promo` comes first although it is logged after the hooks ran: `StartApplication` is raised in
  // a later frame, not by the hooks themselves.
  EXPECT_THAT(analytics->events, ElementsAre("Promo MoreGames=pub", "StartApplication"));
  EXPECT_THAT(Messages(engine::LogLevel::Error), IsEmpty());
}

class SendersOffThePhoneTest : public SendersTest {
 protected:
  // Set in the constructor, so the option is there before Boot calls Start.
  SendersOffThePhoneTest() { options.platform = engine::Platform::Desktop; }
};

TEST_F(SendersOffThePhoneTest, TheHubRaisesNothingSoNothingIsSent) {
  // Boot's wait still succeeds, because the promotion request is answered even though no hit is
  // sent.
  Boot();
  engine().scenes().LoadNow("MainMenu");
  AnalyticsManager::Log("Promo", "MoreGames", "pub");
  Tick(10);
  // The promotion list is asked here as everywhere; no hit goes with it.
  EXPECT_THAT(start_hits_, IsEmpty());
  EXPECT_THAT(Hits(), IsEmpty());
  EXPECT_THAT(start_events_, IsEmpty());
  EXPECT_THAT(analytics->events, IsEmpty());
}

TEST_F(SendersTest, WithStartUpHooksSwitchedOffNoSenderSubscribes) {
  Start();
  // Switched off after Start and before the hooks run. The collection host is set all the same, so
  // a missing host cannot be the reason that nothing is sent.
  KelvoSettings::settings().static_awake_initialization = false;
  ServerHosts::Override("analytics", Url(""));
  StartupHooks hooks;
  RegisterEngagementHooks(hooks);
  hooks.Run(StartupStage::BeforeFirstScene);
  hooks.Run(StartupStage::AfterFirstScene);
  AnalyticsManager::Log("Promo", "MoreGames", "pub");
  Tick(10);
  // An empty event converts to false: nobody has subscribed to the hub.
  EXPECT_FALSE(AnalyticsManager::OnLogEvent());
  EXPECT_THAT(Requests(), IsEmpty());
  EXPECT_THAT(analytics->events, IsEmpty());
}

}  // namespace
}  // namespace Kelvo::EngagementTests
