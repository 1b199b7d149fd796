// Local notifications: what the notification bridge hands the maker's plug-in, when the bridge
// turns itself off, and the scene builder's target time (across daylight-saving changes in a
// fixed zone), languages and once-per-installation marker.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "engagement/notifications/native_notifications.h"
#include "engagement/notifications/notification_builder.h"
#include "engine/io/preferences.h"
#include "engine/objects/game_object.h"
#include "engine/objects/world.h"
#include "framework/settings/kelvo_settings.h"
#include "tests/engagement/engagement_fixture.h"
#include "tests/support/fixed_zone.h"

namespace Kelvo::EngagementTests {
namespace {

using namespace std::chrono;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Central European time, with its summer time from the last Sunday of March to the last Sunday of
// October: a zone rule of its own, so no zone database is needed.
constexpr const char* kZone = "CET-1CEST,M3.5.0,M10.5.0/3";

// Gives the unit of the bridge's target times: milliseconds since the 1970 epoch, in universal
// time. For 6 March 2024, 09:00 UTC, it returns 1709715600000.
int64_t Millis(sys_time<seconds> time) {
  return duration_cast<milliseconds>(time.time_since_epoch()).count();
}

// Shared ground of the notification tests: a fixed time zone, a set device clock and a fake
// plug-in class that records what reaches it. A test calls Start first, because the clock and the
// plug-in are put on the device of an engine that exists only from then on.
class NotificationsTest : public EngagementTest {
 protected:
  // Hides the fixture's Start and calls it first, since it makes the engine whose device is
  // changed here. The default moment is 14:00 UTC, which is 15:00 in the test's zone.
  void Start(sys_time<seconds> now = sys_days{2024y / March / 5} + 14h) {
    EngagementTest::Start();
    engine().device().clock_start = now;
    engine().device().java_classes[std::string(NativeNotifications::kPluginClass)] = plugin;
  }
  // The arguments of the plug-in's calls of `method`, one list a call.
  std::vector<std::vector<engine::JavaValue>> CallsOf(const std::string& method) const {
    // Relies on the fake keeping `calls` and `arguments` in step, so that one index serves both.
    // The opening bracket in the match keeps out methods whose names merely begin with `method`.
    std::vector<std::vector<engine::JavaValue>> found;
    for (size_t i = 0; i < plugin->calls.size(); ++i) {
      if (plugin->calls[i].starts_with(method + "("))
        found.push_back(plugin->arguments[i]);
    }
    return found;
  }
  // A builder on a new object, with English and Russian texts.
  NotificationBuilder* AddBuilder(int64_t minutes, int64_t repeat = 0) {
    auto* builder = engine::GameObject::Create("Notify")->AddComponent<NotificationBuilder>();
    // The tests that use this helper call Build themselves, so the builder's own build on waking
    // is switched off.
    builder->awakeBuild = false;
    builder->prefsIndicatorName = "DailyNotify";
    // Here the target is minutes after local midnight, 600 being 10:00, unlike the bridge's
    // targetTime, which is a moment in milliseconds. The repeat rate is in milliseconds in both:
    // 86400000 is one day.
    builder->info.targetTime = minutes;
    builder->info.repeatRate = repeat;
    builder->localizedText = {{Languages::English, "Come back", "Bomsel waits"},
                              {Languages::Russian, "Vozvrashchaysya", "Bomsel zhdyot"}};
    return builder;
  }

  // Being a member, the zone is in force before the test body starts the engine and stays so until
  // the test is over.
  engine::testing::FixedZone zone_{kZone};
  // Held here as well as by the device, so a test can still read the recorded calls after emptying
  // the device's class table.
  std::shared_ptr<engine::testing::FakeJavaClass> plugin =
      std::make_shared<engine::testing::FakeJavaClass>();
};

TEST_F(NotificationsTest, ABuildHandsTheChannelThenTheTenValuesInTheirOrderAndTypes) {
  Start();
  NativeNotifications::Builder request("Title", "Message");
  request.targetTime = 1709715600000;
  request.repeatRate = 86400000;
  request.channelName = "Kelvo";
  request.visibleIcon = false;
  request.url = "https://kelvo.example";
  request.OpenIntent("Open").StyleType(2).Background("bg_sky");
  EXPECT_TRUE(request.Build());
  // The channel has to be named before the notification is handed over. The two neighbouring flags
  // differ, 1 and 0, so swapping them would show.
  EXPECT_THAT(plugin->calls,
              ElementsAre(R"(setNotifyChannelName("Kelvo"))",
                          R"(initNotificationToTime("Title", "Message", 1709715600000, 86400000, )"
                          R"("Open", 1, 0, "https://kelvo.example", 2, "bg_sky"))"));
  const auto& values = plugin->arguments[1];
  // The recorded text prints a number alike whatever its width, so the types are checked apart.
  // They matter because a Java method is looked up through JNI by its parameter types as well as
  // its name.
  EXPECT_TRUE(std::holds_alternative<int64_t>(values[2]));
  EXPECT_TRUE(std::holds_alternative<int8_t>(values[5]));
  EXPECT_TRUE(std::holds_alternative<int32_t>(values[8]));
}

TEST_F(NotificationsTest, ADelayCountsFromTheDevicesClockAndNoTargetTimeIsRefused) {
  Start();
  // Twenty frames of the default 0.1 seconds. The delay of 10 is then added to 14:00:02, which
  // gives 14:00:12; counting from the start of the run would give 14:00:10.
  Tick(20);  // two seconds of the device's clock
  NativeNotifications::Builder later("T", "M");
  later.DelaySeconds(10);
  EXPECT_EQ(later.targetTime, Millis(sys_days{2024y / March / 5} + 14h + 12s));

  EXPECT_FALSE(NativeNotifications::Builder("T", "M").Build());
  // The refusal comes before anything is sent, so not even the channel name has reached the
  // plug-in. The request named `later` was never built.
  EXPECT_THAT(plugin->calls, IsEmpty());
  EXPECT_THAT(Messages(engine::LogLevel::Error),
              ElementsAre("NativeNotifications: Unable to build a notification without target "
                          "time."));
}

struct BrokenPlugin {
  // Lets a failing case be reported by its name instead of as raw bytes.
  friend void PrintTo(const BrokenPlugin& c, std::ostream* os) { *os << c.name; }
  const char* name;
  bool missing;
};

class BrokenPluginTest : public NotificationsTest,
                         public ::testing::WithParamInterface<BrokenPlugin> {};

TEST_P(BrokenPluginTest, IsLoggedOnceAndTurnsTheBridgeOffForTheRun) {
  Start();
  // Has to follow Start, which registers the plug-in class.
  if (GetParam().missing)
    engine().device().java_classes.clear();
  plugin->failing = true;
  NativeNotifications::Builder request("T", "M");
  // Some target time is needed, or Build would refuse the request before it tried the plug-in.
  request.targetTime = 1;
  EXPECT_FALSE(request.Build());
  EXPECT_FALSE(request.Build());
  EXPECT_EQ(NativeNotifications::CallNativeString("getAllSavedNotificationsString", {}), "");
  EXPECT_FALSE(NativeNotifications::valid_class);
  // Three requests were made, but only the first got as far as the plug-in. The fake records a
  // call even when it fails, hence 1; with no class there is nothing to record it, hence 0.
  EXPECT_EQ(plugin->calls.size(), GetParam().missing ? 0u : 1u);
  const auto exceptions = log.Entries(engine::LogLevel::Exception);
  ASSERT_EQ(exceptions.size(), 1u);
  // Only the beginning is compared, since the message goes on after the line break. Both cases
  // begin alike.
  EXPECT_TRUE(exceptions[0].message.starts_with(
      "NativeNotifications: rez.orerazadurir.notification.Notification class not found!\n"))
      << exceptions[0].message;
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenPluginTest,
                         ::testing::Values(BrokenPlugin{"MissingClass", true},
                                           BrokenPlugin{"FailingCall", false}),
                         [](const auto& info) { return std::string(info.param.name); });

class OffThePhoneTest : public NotificationsTest,
                        public ::testing::WithParamInterface<engine::Platform> {
 protected:
  // Set in the constructor because Start makes the engine from `options`; a later change would
  // come too late. The base constructor has already chosen Android, which this replaces.
  OffThePhoneTest() { options.platform = GetParam(); }
};

TEST_P(OffThePhoneTest, NothingReachesThePluginAndNoMarkerIsStored) {
  // The plug-in is registered here too, so it is the platform that keeps the calls away.
  Start();
  AddBuilder(600, 86400000)->Build();
  EXPECT_THAT(plugin->calls, IsEmpty());
  EXPECT_FALSE(engine::Preferences::Current().HasKey("DailyNotify"));
  // Being on another platform is no failure, so the bridge does not count as broken.
  EXPECT_TRUE(NativeNotifications::valid_class);
}

INSTANTIATE_TEST_SUITE_P(Platforms, OffThePhoneTest,
                         ::testing::Values(engine::Platform::Desktop, engine::Platform::Editor));

struct TargetCase {
  friend void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  sys_time<seconds> now;  // universal time
  int64_t minutes;
  sys_time<seconds> shows;  // universal time
};

class TargetTimeTest : public NotificationsTest,
                       public ::testing::WithParamInterface<TargetCase> {};

TEST_P(TargetTimeTest, IsTomorrowAtTheGivenLocalWallClockTime) {
  Start(GetParam().now);
  AddBuilder(GetParam().minutes)->Build();
  const auto calls = CallsOf("initNotificationToTime");
  ASSERT_EQ(calls.size(), 1u);
  // The third argument of the hand-over is the target time.
  EXPECT_EQ(std::get<int64_t>(calls[0][2]), Millis(GetParam().shows));
}

// The two clock-change cases tell wall-clock time from elapsed time. Adding 600 minutes to local
// midnight of 31 March, 23:00 UTC, would give 09:00 UTC, an hour late; on 27 October the same sum
// gives 08:00 UTC, an hour early. In the last case the local date is already 6 March, so
// tomorrow's midnight is that of 7 March.
INSTANTIATE_TEST_SUITE_P(
    Days, TargetTimeTest,
    ::testing::Values(
        // 5 March, 15:00 CET: 6 March, 10:00 CET, which is 09:00 UTC.
        TargetCase{"Winter", sys_days{2024y / March / 5} + 14h, 600,
                   sys_days{2024y / March / 6} + 9h},
        // 30 March, 21:00 CET: summer time begins in the night, so 10:00 is 08:00 UTC.
        TargetCase{"IntoSummerTime", sys_days{2024y / March / 30} + 20h, 600,
                   sys_days{2024y / March / 31} + 8h},
        // 26 October, 21:00 CEST: winter time is back in the morning, so 10:00 is 09:00 UTC.
        TargetCase{"IntoWinterTime", sys_days{2024y / October / 26} + 19h, 600,
                   sys_days{2024y / October / 27} + 9h},
        // 23:59 local is still today: tomorrow's 00:05.
        TargetCase{"JustBeforeMidnight", sys_days{2024y / March / 5} + 22h + 59min, 5,
                   sys_days{2024y / March / 5} + 23h + 5min},
        // 00:30 local is already the next day (23:30 UTC of the day before).
        TargetCase{"JustAfterMidnight", sys_days{2024y / March / 5} + 23h + 30min, 0,
                   sys_days{2024y / March / 6} + 23h}),
    [](const auto& info) { return std::string(info.param.name); });

struct LanguageCase {
  friend void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  Languages::Language current;
  std::vector<Languages::Language> entries;
  std::optional<Languages::Language> chosen;
};

class LanguageTest : public NotificationsTest,
                     public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageTest, TheCurrentLanguagesTextsElseTheMainLanguagesElseNone) {
  Start();
  // English stands first and is the main language that the cases fall back to.
  KelvoSettings::settings().available_languages = {Languages::English, Languages::Russian,
                                                   Languages::Ukrainian};
  // No language has loaded: the localisation takes the device's.
  engine().device().system_language = Languages::ToString(GetParam().current);
  NotificationBuilder* builder = AddBuilder(600);
  builder->localizedText.clear();
  // Each title is the name of its language, so the title handed to the plug-in shows which text
  // was chosen.
  for (Languages::Language lang : GetParam().entries)
    builder->localizedText.push_back({lang, Languages::ToString(lang), "text"});
  const auto chosen = builder->SelectText(GetParam().current);
  ASSERT_EQ(chosen.has_value(), GetParam().chosen.has_value());
  if (chosen) {
    EXPECT_EQ(chosen->lang, *GetParam().chosen);
  }

  // SelectText was given the language directly; Build has to find it through the localisation, so
  // both ways are checked against the same expectation.
  builder->Build();
  if (GetParam().chosen) {
    ASSERT_EQ(CallsOf("initNotificationToTime").size(), 1u);
    EXPECT_EQ(std::get<std::string>(CallsOf("initNotificationToTime")[0][0]),
              Languages::ToString(*GetParam().chosen));
  } else {
    EXPECT_THAT(plugin->calls, IsEmpty());
    EXPECT_THAT(Messages(engine::LogLevel::Error),
                ElementsAre("NotificationBuilder: localized text for " +
                            Languages::ToString(GetParam().current) + " not found."));
  }
}

using L = Languages::Language;
// The fallback case lists Russian before English, so taking simply the first entry would fail it.
// In the last two cases a Russian text exists but is not used: it is neither the current nor the
// main language.
INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageTest,
    ::testing::Values(LanguageCase{"Own", L::Russian, {L::English, L::Russian}, L::Russian},
                      LanguageCase{"UkrainianFallsBackToTheMainLanguage",
                                   L::Ukrainian,
                                   {L::Russian, L::English},
                                   L::English},
                      LanguageCase{
                          "TheMainLanguageMissing", L::English, {L::Russian}, std::nullopt},
                      LanguageCase{"NeitherThere", L::Ukrainian, {L::Russian}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotificationsTest, ARepeatingOneIsScheduledOncePerInstallationThreeGameSecondsIn) {
  Start();
  // Made in a build, as a scene's layout makes it, so it wakes with its fields set.
  engine::World::Current().BeginConstruction();
  auto* builder = engine::GameObject::Create("Scheduler")->AddComponent<NotificationBuilder>();
  builder->prefsIndicatorName = "DailyNotify";
  builder->info.targetTime = 600;
  builder->info.repeatRate = 86400000;
  builder->localizedText = {{Languages::English, "Come back", "Bomsel waits"}};
  engine::World::Current().EndConstruction();
  // 29 frames of 0.1 seconds make 2.9 seconds, just short of the three. The two frames after the
  // scene change bring it to 3.1, so rounding in the summed frame times cannot decide the result.
  Tick(29);
  EXPECT_THAT(plugin->calls, IsEmpty());
  // The scene goes before the build is due; the build happens all the same.
  engine().scenes().LoadNow("Other");
  Tick(2);
  EXPECT_EQ(CallsOf("initNotificationToTime").size(), 1u);
  EXPECT_EQ(engine::Preferences::Current().GetString("DailyNotify"), "1");

  // The next start finds the marker: nothing more is scheduled.
  AddBuilder(600, 86400000)->Build();
  // CallsOf counts from the start of the test, so an unchanged 1 means that this second builder,
  // which shares the marker's name, sent nothing.
  EXPECT_EQ(CallsOf("initNotificationToTime").size(), 1u);
}

TEST_F(NotificationsTest, TheMarkerWaitsForAHandOverThatWorked) {
  Start();
  plugin->failing = true;
  AddBuilder(600, 86400000)->Build();
  EXPECT_FALSE(engine::Preferences::Current().HasKey("DailyNotify"));

  // Without texts for the language nothing is handed over either.
  NativeNotifications::valid_class = true;
  // The failed hand-over above had turned the bridge off. With the bridge on and the plug-in
  // working again, the missing marker below can only come from the missing text.
  plugin->failing = false;
  NotificationBuilder* builder = AddBuilder(600, 86400000);
  builder->localizedText = {{Languages::Russian, "R", "R"}};
  builder->Build();
  EXPECT_FALSE(engine::Preferences::Current().HasKey("DailyNotify"));
}

}  // namespace
}  // namespace Kelvo::EngagementTests
