// The promotion list over HTTPS: the first start, when a request is due, the retries, answers
// that are not lists, the cache kept in the data folder, and the icons.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/preferences.h"
#include "framework/services/stored_time.h"
#include "framework/settings/kelvo_settings.h"
#include "tests/engagement/promo/promo_fixture.h"
#include "tests/support/files.h"

namespace Kelvo::EngagementTests {
namespace {

using PromoPlugin::PromoModule;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
namespace fs = std::filesystem;

engine::Preferences& Prefs() {
  return engine::Preferences::Current();
}

// Local wall-clock ticks of the next-update time stored now.
int64_t StoredUpdate() {
  return *StoredTime::ParseLocalTicks(Prefs().GetString(PromoModule::last_promo_upd));
}

TEST_F(PromoTest, AFirstStartClearsTheOldCacheAsksAtOnceAndKeepsTheAnswer) {
  Serve(kList, List({App{"com.kelvo.cars", 2}, App{"com.kelvo.boats", 1}}));
  ServeIcon("com.kelvo.cars", 128);
  ServeIcon("com.kelvo.boats", 100);
  // A cache of an older layout: its file named by the hash key goes.
  engine::testing::WriteFile(PromoFolder() / "bomselkey", "old");
  Boot();
  EXPECT_FALSE(fs::exists(PromoFolder() / "bomselkey"));
  EXPECT_EQ(Prefs().GetInt("PromoVersion"), 16);

  ASSERT_TRUE(TickUntil([this] { return Shown().size() == 2; }));
  EXPECT_EQ(Requests()[0],
            "/Scr/getpromosetjson.php?bundle=com.kelvo.bomsel&platform=0&locale=English"
            "&hash=9ca103e544695f8a6bfe2e07702775f3");
  EXPECT_EQ(engine::testing::ReadFile(CacheFile()),
            List({App{"com.kelvo.cars", 2}, App{"com.kelvo.boats", 1}}));
  EXPECT_EQ(PromoModule::GetPublisher(), "Kelvo Games");
  // The next request: a day and 0 to 22 whole hours on.
  const int64_t now = StoredTime::LocalTicks(kNow);
  const int64_t hour = 3600 * StoredTime::kTicksPerSecond;
  EXPECT_GE(StoredUpdate(), now + 24 * hour);
  EXPECT_LE(StoredUpdate(), now + 46 * hour + hour);
  // Each icon is kept as a PNG named after its app.
  EXPECT_TRUE(fs::exists(PromoFolder() / "com.kelvo.cars.png"));
  EXPECT_TRUE(fs::exists(PromoFolder() / "com.kelvo.boats.png"));
  EXPECT_EQ(ListRequests(), 1);
}

struct DueCase {
  friend void PrintTo(const DueCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  std::string stored;  // "LastPromoUpd"; "absent" for none
  bool asks;
};

class DueTest : public PromoTest, public ::testing::WithParamInterface<DueCase> {};

TEST_P(DueTest, TheStoredNextUpdateTimeDecides) {
  Serve(kList, List({}));
  Start();
  Prefs().SetInt("PromoVersion", 16);
  if (GetParam().stored != "absent")
    Prefs().SetString("LastPromoUpd", GetParam().stored);
  engine().device().clock_start = kNow;
  ServerHosts::Override("promotion", Url("/Scr/"));
  PromoModule::StaticAwake();
  Tick(1, 1.0 / 60);
  ASSERT_TRUE(TickUntilAnswered());
  EXPECT_EQ(ListRequests(), GetParam().asks ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Times, DueTest,
    ::testing::Values(
        DueCase{"Absent", "absent", true}, DueCase{"Empty", "", true},
        DueCase{"Unreadable", "soon", true},
        DueCase{"Tomorrow", StoredTime::Format(kPromoNow + std::chrono::hours(24)), false},
        DueCase{"AnHourAgo", StoredTime::Format(kPromoNow - std::chrono::hours(1)), true},
        // The device-culture forms of older versions (local times).
        DueCase{"OldEnglishFormLater", "3/6/2024 1:00:00 AM", false},
        DueCase{"OldEnglishFormPassed", "3/4/2024 11:30:00 PM", true},
        DueCase{"OldRussianFormLater", "07.03.2024 9:15:00", false},
        DueCase{"OldRussianFormPassed", "01.03.2024 9:15:00", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailureCase {
  friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  Answer answer;
};

class FailedFetchTest : public PromoTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailedFetchTest, IsAskedFiveTimesFiveSecondsApartThenTheCachedListStays) {
  // Long enough for a loopback answer on a busy machine, short enough for a hanging server.
  if (GetParam().answer.hang)
    PromoModule::request_timeout = std::chrono::milliseconds(2000);
  engine::testing::WriteFile(CacheFile(), List({App{"com.kelvo.cars"}}));
  // The cached list's icon is on disk as well as on the server, so the list in use shows
  // whether or not its icon's download beats the short timeout on a loaded machine.
  engine::testing::WriteFile(PromoFolder() / "com.kelvo.cars.png", Png(128, 128));
  ServeIcon("com.kelvo.cars", 128);
  Answer answer = GetParam().answer;
  if (answer.body.empty())
    answer.body = List({App{"com.kelvo.boats"}});
  Serve(kList, answer);
  Boot();
  const std::string before = Prefs().GetString("LastPromoUpd");
  ASSERT_TRUE(TickUntil([this] { return ListRequests() == 1 && engine().http().pending() == 0; }));
  // The next one only once 5 s of game time have passed.
  Tick(290, 1.0 / 60);
  EXPECT_EQ(ListRequests(), 1);
  ASSERT_TRUE(TickUntil([this] { return ListRequests() == 5 && engine().http().pending() == 0; }))
      << ListRequests() << " " << engine().http().pending() << " " << log.Entries().size();
  Tick(600, 1.0 / 60);
  EXPECT_EQ(ListRequests(), 5);
  EXPECT_EQ(Prefs().GetString("LastPromoUpd"), before);
  EXPECT_EQ(engine::testing::ReadFile(CacheFile()), List({App{"com.kelvo.cars"}}));
  EXPECT_THAT(Shown(), ElementsAre("com.kelvo.cars"));
  // Five failures, and not a word of them: the module's diagnostics are off.
  EXPECT_THAT(Messages(engine::LogLevel::Warning), IsEmpty());
  EXPECT_THAT(Messages(engine::LogLevel::Error), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Servers, FailedFetchTest,
                         ::testing::Values(FailureCase{"ServerError", Answer{500, "down"}},
                                           FailureCase{"NotFound", Answer{404, "gone"}},
                                           FailureCase{"Hangs", Answer{.body = "", .hang = true}},
                                           FailureCase{"ClosesMidAnswer",
                                                       Answer{.body = "", .cut = true}}),
                         [](const auto& info) { return std::string(info.param.name); });

// With the module's diagnostics on, the last of the five failures is one warning; the address
// asked, whose query carries the hash of the shared key, is logged with its values masked.
TEST_F(PromoTest, WithTheDiagnosticsTheLastFailureIsOneWarningAndTheAddressIsMasked) {
  PromoModule::debug = true;
  Serve(kList, Answer{.body = List({App{"com.kelvo.boats"}}), .cut = true});
  Boot();
  ASSERT_TRUE(TickUntil([this] { return ListRequests() == 5 && engine().http().pending() == 0; }));
  Tick(5);
  const std::vector<std::string> warnings = Messages(engine::LogLevel::Warning);
  ASSERT_THAT(warnings, ::testing::SizeIs(1));
  EXPECT_EQ(warnings[0].rfind("PromoModule: Receive PromoSet from Kelvo server failed: Network", 0),
            0u)
      << warnings[0];
  EXPECT_TRUE(log.Contains("PromoModule: ReceivePromoSet " + Url(kList) +
                           "?bundle=***&platform=***&locale=***&hash=***"));
  const std::string target = Requests().at(0);
  const std::string hash = target.substr(target.find("hash=") + 5);
  EXPECT_FALSE(log.Contains(hash)) << hash;
}

TEST_F(PromoTest, ALegacyCacheThatCannotBeRemovedIsLoggedWithoutTheKeyItIsNamedBy) {
  // A folder with a file in it cannot be removed as the old cache file.
  engine::testing::WriteFile(PromoFolder() / "bomselkey" / "inside", "old");
  Serve(kList, List({}));
  Boot();
  EXPECT_EQ(Prefs().GetInt("PromoVersion"), 16);
  const std::vector<engine::LogEntry> caught = log.Entries(engine::LogLevel::Exception);
  ASSERT_EQ(caught.size(), 1u);
  EXPECT_EQ(caught[0].message.rfind("PromoModule Remove File", 0), 0u) << caught[0].message;
  EXPECT_THAT(caught[0].message, ::testing::HasSubstr("the legacy cache file cannot be removed"));
  for (const engine::LogEntry& entry : log.Entries())
    EXPECT_THAT(entry.Text(), ::testing::Not(::testing::HasSubstr("bomselkey")));
}

TEST_F(PromoTest, AnAnswerThatIsNoListKeepsTheGoodCacheAndAsksAgainNextStart) {
  engine::testing::WriteFile(CacheFile(), List({App{"com.kelvo.cars"}}));
  ServeIcon("com.kelvo.cars", 128);
  Serve(kList, "<html>Service Unavailable</html>");
  Boot();
  ASSERT_TRUE(TickUntil([this] { return ListRequests() == 1 && engine().http().pending() == 0; }));
  Tick(10, 1.0 / 60);
  EXPECT_EQ(engine::testing::ReadFile(CacheFile()), List({App{"com.kelvo.cars"}}));
  EXPECT_EQ(Prefs().GetString("LastPromoUpd"), "");
  EXPECT_EQ(ListRequests(), 1);
  EXPECT_TRUE(log.Contains("PromoModule: ParsePromoSet failed:"));
  ASSERT_TRUE(TickUntil([this] { return Shown().size() == 1; }));
}

TEST_F(PromoTest, AnEmptyAnswerIsNotKeptAndPutsNothingOff) {
  Serve(kList, "");
  Boot();
  ASSERT_TRUE(TickUntil([this] { return ListRequests() == 1 && engine().http().pending() == 0; }));
  Tick(5);
  EXPECT_FALSE(fs::exists(CacheFile()));
  EXPECT_EQ(Prefs().GetString("LastPromoUpd"), "");
}

TEST_F(PromoTest, ABrokenCacheFileIsLoggedAndTheServerIsStillAsked) {
  const std::string good = List({App{"com.kelvo.cars"}});
  engine::testing::WriteFile(CacheFile(), good.substr(0, good.size() / 2));
  Serve(kList, good);
  ServeIcon("com.kelvo.cars", 128);
  Boot();
  EXPECT_TRUE(log.Contains("PromoModule: ParsePromoSet failed:"));
  ASSERT_TRUE(TickUntil([this] { return Shown().size() == 1; }));
  EXPECT_EQ(engine::testing::ReadFile(CacheFile()), good);
}

TEST_F(PromoTest, OnlyIconsThatArePicturesAtLeastAHundredWideAreShown) {
  Serve(kList, List({App{"com.kelvo.wide"}, App{"com.kelvo.narrow"}, App{"com.kelvo.text"},
                     App{"com.kelvo.missing"}, App{"com.kelvo.huge"}}));
  ServeIcon("com.kelvo.wide", 100);
  ServeIcon("com.kelvo.narrow", 99);
  Serve("/icons/com.kelvo.text.png", Answer{200, "not a picture", "image/png"});
  // A header that claims a picture too large to hold.
  std::string huge = Png(1, 1);
  huge[16] = huge[20] = '\x7f';
  Serve("/icons/com.kelvo.huge.png", Answer{200, huge, "image/png"});
  Boot();
  ASSERT_TRUE(
      TickUntil([this] { return Requests().size() == 6 && engine().http().pending() == 0; }));
  Tick(5);
  EXPECT_THAT(Shown(), ElementsAre("com.kelvo.wide"));
  EXPECT_FALSE(fs::exists(PromoFolder() / "com.kelvo.narrow.png"));
  // A failed icon is not tried again in the run; a kept one is fetched with every new order.
  PromoModule::InitPromoSet(PromoModule::promo_set);
  ASSERT_TRUE(TickUntilAnswered());
  Tick(5);
  std::vector<std::string> again = Requests();
  again.erase(again.begin(), again.begin() + 6);
  EXPECT_THAT(again, ElementsAre("/icons/com.kelvo.wide.png"));
}

TEST_F(PromoTest, AnAppWhoseBundleIsNoPlainNameKeepsItsIconInMemoryOnly) {
  Serve(kList, List({App{"../../evil", 1, "/icons/evil.png"}, App{"com.kelvo.cars"}}));
  Serve("/icons/evil.png", Answer{200, Png(128, 128), "image/png"});
  ServeIcon("com.kelvo.cars", 128);
  Boot();
  ASSERT_TRUE(TickUntil([this] { return Shown().size() == 2; }));
  EXPECT_THAT(Shown(), UnorderedElementsAre("../../evil", "com.kelvo.cars"));
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(PromoFolder()))
    files.push_back(entry.path().filename().string());
  EXPECT_THAT(files, UnorderedElementsAre("promo_data.json", "com.kelvo.cars.png"));
  EXPECT_FALSE(fs::exists(options.data_folder.parent_path() / "evil.png"));
}

TEST_F(PromoTest, CachedIconsAreReadOneAFrameAndAnnouncedWithoutTheServer) {
  engine::testing::WriteFile(CacheFile(), List({App{"com.kelvo.cars"}, App{"com.kelvo.boats"}}));
  engine::testing::WriteFile(PromoFolder() / "com.kelvo.cars.png", Png(128, 128));
  engine::testing::WriteFile(PromoFolder() / "com.kelvo.boats.png", Png(128, 128));
  Start();
  Prefs().SetInt("PromoVersion", 16);
  Prefs().SetString("LastPromoUpd", StoredTime::Format(kNow + std::chrono::hours(5)));
  engine().device().clock_start = kNow;
  std::vector<std::string> announced;
  PromoModule::OnPackageReceived +=
      engine::Callback<void(const PromoPlugin::PackageData&)>::FromLambda(
          [&](const PromoPlugin::PackageData& app) { announced.push_back(app.app_bundle); });
  PromoModule::StaticAwake();
  Tick(1, 1.0 / 60);  // the cache is read, the order drawn
  Tick(1, 1.0 / 60);
  EXPECT_EQ(announced.size(), 1u);
  Tick(1, 1.0 / 60);
  EXPECT_THAT(announced, UnorderedElementsAre("com.kelvo.cars", "com.kelvo.boats"));
  EXPECT_EQ(ListRequests(), 0);
}

TEST_F(PromoTest, TheHashKeyIsNeverLoggedEvenWithTheDiagnostics) {
  PromoModule::debug = true;
  Serve(kList, List({App{"com.kelvo.cars"}}));
  ServeIcon("com.kelvo.cars", 128);
  Boot();
  ASSERT_TRUE(TickUntil([this] { return Shown().size() == 1; }));
  EXPECT_TRUE(log.Contains("PromoModule: ReceivePromoSet "));
  EXPECT_FALSE(log.Contains(KelvoSettings::settings().promo_key));
}

}  // namespace
}  // namespace Kelvo::EngagementTests

namespace Kelvo::EngagementTests {
namespace {

// The desktop asks and keeps the list as the phone does, and the filter shows none of it.
TEST_F(PromoTest, OnTheDesktopTheListIsAskedAndKeptAndNothingIsShown) {
  options.platform = engine::Platform::Desktop;
  Serve(kList, List({App{"com.kelvo.cars"}}));
  ServeIcon("com.kelvo.cars", 128);
  Boot();
  ASSERT_TRUE(TickUntil([this] { return ListRequests() == 1 && engine().http().pending() == 0; }));
  Tick(10, 1.0 / 60);
  EXPECT_EQ(Requests()[0],
            "/Scr/getpromosetjson.php?bundle=com.kelvo.bomsel&platform=0&locale=English"
            "&hash=9ca103e544695f8a6bfe2e07702775f3");
  EXPECT_EQ(engine::testing::ReadFile(CacheFile()), List({App{"com.kelvo.cars"}}));
  EXPECT_GE(StoredUpdate(), StoredTime::LocalTicks(kNow) + 24 * 3600 * StoredTime::kTicksPerSecond);
  EXPECT_EQ(PromoModule::GetPublisher(), "Kelvo Games");
  EXPECT_THAT(Shown(), IsEmpty());
  EXPECT_EQ(Requests().size(), 1u) << "no icon of an app that is not shown";

  // The next start, within the day, asks nothing.
  PromoModule::StaticAwake();
  Tick(3, 1.0 / 60);
  EXPECT_EQ(ListRequests(), 1);
}

TEST_F(PromoTest, WithoutAPromotionServerSetNothingIsAskedAndTheCacheIsShown) {
  engine::testing::WriteFile(CacheFile(), List({App{"com.kelvo.cars"}}));
  engine::testing::WriteFile(PromoFolder() / "com.kelvo.cars.png", Png(128, 128));
  Start();
  engine().device().clock_start = kNow;
  ServerHosts::Override("promotion", "");
  PromoPlugin::PromoModule::StaticAwake();
  Tick(3, 1.0 / 60);
  EXPECT_EQ(ListRequests(), 0);
  EXPECT_EQ(engine().http().pending(), 0u);
  EXPECT_TRUE(log.Contains("PromoModule: no promotion server is set; the cached list stays"));
  EXPECT_THAT(Shown(), ::testing::ElementsAre("com.kelvo.cars"));
  EXPECT_THAT(Messages(engine::LogLevel::Error), ::testing::IsEmpty());
}

}  // namespace
}  // namespace Kelvo::EngagementTests
