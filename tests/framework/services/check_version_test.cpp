/*
 * Checks how a store version becomes a stored number, and how that number leads to a notice the
 * player can accept or put off. Cases call one step directly, such as comparing a version text,
 * showing the result or reading a page text frame by frame, while the last fixture runs the whole
 * lookup against a local HTTPS server. The steps meet in the preferences: a comparison writes the
 * number and the time of the first finding, and the notice depends on both. Expectations take the
 * running version as 1.2.3, read as 123, except where a fixture sets its own.
 */
#include "framework/services/check_version_module.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/callback.h"
#include "engine/ui/pointer_events.h"
#include "framework/services/const_settings.h"
#include "framework/services/coroutine_handler.h"
#include "framework/services/next_frame_call.h"
#include "framework/services/stored_time.h"
#include "framework/settings/server_hosts.h"
#include "framework/startup/framework_hooks.h"
#include "framework/ui/warning_panel.h"
#include "tests/framework/services/android_fixture.h"
#include "tests/support/loopback_server.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_certificate.h"

namespace Kelvo::ServiceTests {
namespace {

using std::chrono::system_clock;

// Holds the newer store version with its digits read as one number, 124 for 1.2.4. A comparison
// that finds nothing newer deletes it.
constexpr const char* kVersion = "requereVersionUpdate";
// Start of the 14 days in which the notice can be put off. A later finding leaves it alone, so a
// further release does not restart the period.
constexpr const char* kFirstFound = "dateFirstRequereUpdate";
// Written once a store page has been read; a failed request leaves it unset.
constexpr const char* kLastCheck = "dateVersLastCheck";

// A stored time `days` days before now, in the form the framework writes.
std::string DaysAgo(int days) {
  // A day counts as 24 hours, so DaysAgo(3) lies exactly 72 hours back on the system clock.
  return StoredTime::Format(system_clock::now() - std::chrono::hours(24 * days));
}

class CheckVersionTest : public AndroidTest {
 protected:
  void SetUp() override {
    AndroidTest::SetUp();
    // Listening starts before the test body, so a case can tell a comparison that ran and found
    // nothing newer from one that did not run.
    CheckVersionModule::OnVersionChecked += engine::Callback<void(uint32_t)>::FromLambda(
        [this](uint32_t version) { checked_.push_back(version); });
  }

  engine::Preferences& prefs() { return engine().preferences(); }
  // A running count, so cases compare it with a value taken beforehand instead of an absolute
  // number.
  int saves() { return prefs().save_count(); }
  // Whether `key` holds a stored time within a minute of now.
  bool HoldsTimeNow(const char* key) {
    const std::optional<int64_t> stored = StoredTime::ParseLocalTicks(prefs().GetString(key));
    // Text that does not parse as a stored time counts as no match instead of failing the helper.
    if (!stored)
      return false;
    const int64_t now = StoredTime::LocalTicks(system_clock::now());
    // A time in the future fails too. The upper bound is exclusive: 59 seconds old passes, 60
    // seconds old does not.
    return *stored <= now && now - *stored < 60 * StoredTime::kTicksPerSecond;
  }
  // The notice shown by ShowCheckResult, or null.
  static WarningPanel* Notice() { return WarningPanel::agent(); }

  // Numbers announced through OnVersionChecked, in the order they came.
  std::vector<uint32_t> checked_;
};

TEST_F(CheckVersionTest, AnUpdateIsAvailableOnlyForAStoredNumberAboveTheRunningOne) {
  EXPECT_FALSE(CheckVersionModule::IsAvailableUpdateApp()) << "nothing stored";
  const struct {
    int stored;
    // The comparison is strict: 123 equals the running version and offers no update. Zero and
    // negative numbers are simply lower, so they need no case of their own in the caller.
    bool available;
  } cases[] = {{124, true}, {1000, true}, {123, false}, {12, false}, {0, false}, {-124, false}};
  for (const auto& c : cases) {
    prefs().SetInt(kVersion, c.stored);
    EXPECT_EQ(CheckVersionModule::IsAvailableUpdateApp(), c.available) << c.stored;
  }
}

TEST_F(CheckVersionTest, ANewerVersionIsStoredWithoutASaveAndItsFirstFindingQueuesOne) {
  const int before = saves();
  // Stores 124 and, as no first finding is noted yet, the present time as well. The save is
  // deferred, which is why the count is read after a tick.
  CheckVersionModule::CompareVersion("1.2.4");

  EXPECT_EQ(prefs().GetInt(kVersion), 124);
  EXPECT_TRUE(HoldsTimeNow(kFirstFound));
  EXPECT_TRUE(CheckVersionModule::IsAvailableUpdateApp());
  EXPECT_EQ(checked_, std::vector<uint32_t>{124});
  Tick();
  EXPECT_EQ(saves(), before + 1);

  // Found again later: the first finding's time stays and no save is queued for the number.
  const std::string first_found = DaysAgo(3);
  // Replaces the time just written by one three days old; otherwise an overwrite with the present
  // time could go unnoticed.
  prefs().SetString(kFirstFound, first_found);
  CheckVersionModule::CompareVersion("1.2.5");
  // Gives a wrongly queued save the frames it would need to show up in the count.
  Tick(2);
  EXPECT_EQ(prefs().GetInt(kVersion), 125);
  EXPECT_EQ(prefs().GetString(kFirstFound), first_found);
  EXPECT_EQ(saves(), before + 1);
  EXPECT_EQ(checked_, (std::vector<uint32_t>{124, 125}));
}

TEST_F(CheckVersionTest, TheSameOrAnOlderVersionForgetsBothKeys) {
  for (const char* store_version : {"1.2.3", "1.2.2", ""}) {
    // Both keys are set again on each pass because the comparison before it has deleted them.
    prefs().SetInt(kVersion, 124);
    prefs().SetString(kFirstFound, DaysAgo(2));
    CheckVersionModule::CompareVersion(store_version);
    EXPECT_FALSE(prefs().HasKey(kVersion)) << store_version;
    EXPECT_FALSE(prefs().HasKey(kFirstFound)) << store_version;
  }
  // An empty text reads as version 1.
  EXPECT_EQ(checked_, (std::vector<uint32_t>{123, 122, 1}));
}

class RunningTwoPointZeroTest : public CheckVersionTest {
 protected:
  // Set in the constructor because that runs before SetUp, so the options are in place when the
  // set-up begins.
  RunningTwoPointZeroTest() { options.version = "2.0"; }
};

// Dots carry no weight in the number: 1.10 reads as 110 and 2.0 as 20, so 110 counts as the newer
// one.
TEST_F(RunningTwoPointZeroTest, DigitsReadTogetherMakeOnePointTenTheNewer) {
  CheckVersionModule::CompareVersion("1.10");
  EXPECT_EQ(prefs().GetInt(kVersion), 110);
  EXPECT_TRUE(CheckVersionModule::IsAvailableUpdateApp());
}

TEST_F(CheckVersionTest, TheStartupHookOnlyQueuesTheEmptyCheck) {
  // With 124 stored, showing the check result would open a notice. Its absence below proves that
  // the queued check does not go that far.
  prefs().SetInt(kVersion, 124);
  StartupHooks hooks;
  RegisterFrameworkHooks(hooks);
  hooks.Run(StartupStage::BeforeFirstScene);
  EXPECT_FALSE(
      NextFrameCall::Contains(engine::Callback<void()>(&CheckVersionModule::CheckVersion)));
  hooks.Run(StartupStage::AfterFirstScene);
  EXPECT_TRUE(NextFrameCall::Contains(engine::Callback<void()>(&CheckVersionModule::CheckVersion)));

  // Lets the queued call run; the expectations after it hold because the call leaves preferences,
  // event and panel untouched.
  Tick(3);
  EXPECT_TRUE(checked_.empty());
  EXPECT_FALSE(WarningPanel::IsShown());
  EXPECT_EQ(prefs().GetInt(kVersion), 124);
  EXPECT_FALSE(prefs().HasKey(kFirstFound));
  EXPECT_FALSE(prefs().HasKey(kLastCheck));
}

TEST_F(CheckVersionTest, NoNoticeWithoutANewerVersion) {
  prefs().SetInt(kVersion, 123);
  CheckVersionModule::ShowCheckResult();
  EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(CheckVersionTest, AcceptingTheNoticeOpensTheStorePageAndKeepsItOpen) {
  prefs().SetInt(kVersion, 124);
  CheckVersionModule::ShowCheckResult();
  WarningPanel* notice = Notice();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->tigle_text->text, "Update is available!");
  EXPECT_EQ(notice->warning_text->text, "Please update!");

  notice->accept_button->Press();

  EXPECT_EQ(Analytics("VersionApplication"),
            std::vector<std::string>{"VersionApplication message=Choice update"});
  EXPECT_EQ(engine().device().opened_urls,
            std::vector<std::string>{ConstSettings::GetApplicationMarketURL()});
  // The comparison above takes its expected link from the same function as the button, so the
  // start of the link is pinned down literally here.
  EXPECT_TRUE(engine().device().opened_urls[0].starts_with("market://details?id=com.kelvo.bomsel"));
  // Accepting leaves the notice up, unlike cancelling within the 14 days, which disposes it.
  EXPECT_FALSE(notice->disposed);
}

// Within the 14 days (or without a readable first finding) the player may put the update off.
class PutOffNoticeTest : public CheckVersionTest,
                         public ::testing::WithParamInterface<std::optional<std::string>> {
 protected:
  void ShowNotice() {
    prefs().SetInt(kVersion, 124);
    // Without a parameter the key stays unset, which stands for a version number stored with no
    // noted first finding.
    if (GetParam())
      prefs().SetString(kFirstFound, *GetParam());
    CheckVersionModule::ShowCheckResult();
  }
};

TEST_P(PutOffNoticeTest, CancelOrAClickBesideClosesTheNotice) {
  ShowNotice();
  WarningPanel* cancelled = Notice();
  ASSERT_NE(cancelled, nullptr);
  cancelled->cancel_button->Press();
  EXPECT_TRUE(cancelled->disposed);

  // The first notice is disposed by now, so a second one is shown and fetched anew for the click.
  ShowNotice();
  WarningPanel* clicked_beside = Notice();
  engine::PointerEventData click;
  clicked_beside->OnPointerClick(click);
  EXPECT_TRUE(clicked_beside->disposed);

  // A click beside the panel is reported with the same message as the cancel button, hence two
  // equal entries.
  EXPECT_EQ(Analytics("VersionApplication"),
            (std::vector<std::string>{"VersionApplication message=Cancel update",
                                      "VersionApplication message=Cancel update"}));
  EXPECT_FALSE(engine().quitRequested());
}

// 13 days is inside the period, nullopt leaves the time out, and "last week" cannot be read as a
// time. The first value is computed before the test bodies run, so it is slightly older by then
// but still well under 14 days.
INSTANTIATE_TEST_SUITE_P(FirstFindings, PutOffNoticeTest,
                         ::testing::Values(DaysAgo(13), std::nullopt,
                                           std::optional<std::string>("last week")));

TEST_F(CheckVersionTest, FifteenDaysOnCancelQuitsAndAClickBesideDoesNothing) {
  prefs().SetInt(kVersion, 124);
  prefs().SetString(kFirstFound, DaysAgo(15));
  CheckVersionModule::ShowCheckResult();
  WarningPanel* notice = Notice();
  ASSERT_NE(notice, nullptr);

  // The click comes before the cancel so that the empty analytics list shows it was ignored, not
  // merely reported the same way.
  engine::PointerEventData click;
  notice->OnPointerClick(click);
  EXPECT_TRUE(Analytics("VersionApplication").empty());
  EXPECT_FALSE(notice->disposed);

  notice->cancel_button->Press();
  EXPECT_EQ(Analytics("VersionApplication"),
            std::vector<std::string>{"VersionApplication message=Cancel update"});
  EXPECT_TRUE(engine().quitRequested());
  // Past the period, cancelling asks the engine to quit and does not dispose the notice.
  EXPECT_FALSE(notice->disposed);
}

struct PageCase {
  const char* name;
  std::string page;
  std::optional<int> stored;  // the stored version number afterwards
  // Counted as the MoveNext calls that return true; the final call that ends the routine is not
  // included.
  int frames;                 // frames the reading takes
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the bytes of the struct.
void PrintTo(const PageCase& c, std::ostream* out) {
  *out << c.name;
}

class StorePageTest : public CheckVersionTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(StorePageTest, ReadsTheVersionAfterTheMarker) {
  const PageCase& c = GetParam();
  int frames = 0;
  std::optional<int> frames_at_compare;
  // Captures the counter by reference, so the value noted is the number of frames passed when the
  // comparison takes place.
  CheckVersionModule::OnVersionChecked +=
      engine::Callback<void(uint32_t)>::FromLambda([&](uint32_t) { frames_at_compare = frames; });

  // The routine is stepped by hand instead of through a runner, which makes the number of frames
  // exact.
  engine::Routine reading = CheckVersionModule::ReadVersionFromPage(c.page);
  while (reading.MoveNext())
    ++frames;

  EXPECT_EQ(frames, c.frames);
  if (c.stored) {
    // The fallback of -1 keeps a missing key apart from a stored 0.
    EXPECT_EQ(prefs().GetInt(kVersion, -1), *c.stored);
    EXPECT_EQ(frames_at_compare, c.frames) << "compared on the last frame";
  } else {
    EXPECT_FALSE(prefs().HasKey(kVersion));
    EXPECT_TRUE(checked_.empty());
  }
}

// The frame counts follow the closing angle brackets passed after the marker. In the first page
// </div> and <span> give 2 before the version is found; four tags without a digit give 4. A marker
// at index 0 is treated like no marker and takes no frame. The 120 blanks push the version out of
// the text examined, so the reading stops after the bracket of </div>.
INSTANTIATE_TEST_SUITE_P(
    Pages, StorePageTest,
    ::testing::Values(
        PageCase{"VersionInTheNextElement",
                 R"(<div class="h">Current Version</div><span class="v">1.2.4</span>)", 124, 2},
        PageCase{"MarkerAtTheVeryStart", ">Current Version<b>1.2.4</b>", std::nullopt, 0},
        PageCase{"NoMarker", "<div>Version</div><span>1.2.4</span>", std::nullopt, 0},
        PageCase{"NoDigitAfterAnyBracket", "<div>Current Version</div><span>n/a</span></div>",
                 std::nullopt, 4},
        PageCase{"NoClosingBracket", "<div>Current Version</div><span>1.2.4", std::nullopt, 2},
        PageCase{"VersionBeyondTheExcerpt",
                 "<div>Current Version</div>" + std::string(120, ' ') + "<span>1.2.4</span>",
                 std::nullopt, 1}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return info.param.name; });

// The store page served from a loopback HTTPS server standing in for the store's web host.
class StoreLookupTest : public CheckVersionTest {
 protected:
  // The engine must trust the test certificate for the HTTPS request to succeed. The member is
  // already built here, as members are initialised before the constructor body.
  StoreLookupTest() { options.trusted_certificate_file = certificate_.cert; }
  void SetUp() override {
    server_.routes().Get("/store/apps/details", [this](const httplib::Request& request,
                                                       httplib::Response& response) {
      // The handler runs on a server thread while the test thread changes or reads the same
      // fields.
      std::lock_guard lock(mutex_);
      query_ = request.get_param_value("id") + " " + request.get_param_value("hl");
      response.status = status_;
      response.set_content(page_, "text/html");
    });
    // A server that does not start ends SetUp here, and GoogleTest then skips the test body.
    ASSERT_TRUE(server_.Start());
    CheckVersionTest::SetUp();
    ServerHosts::Override("store", server_.Url(""));
  }

  void Serve(int status, std::string page) {
    // Status and page change under one lock, so a request cannot get the new status with the old
    // page.
    std::lock_guard lock(mutex_);
    status_ = status;
    page_ = std::move(page);
  }
  std::string Query() {
    std::lock_guard lock(mutex_);
    return query_;
  }
  // Runs the lookup to its end; false when it has not ended within 300 frames.
  bool Lookup() {
    const engine::RoutineHandle lookup =
        CoroutineHandler::Start(CheckVersionModule::DownloadVersionGooglePlay());
    // The limit turns a lookup that hangs into a failed expectation instead of an endless test.
    for (int i = 0; i < 300 && lookup.running(); ++i)
      Tick(1, 0.016);
    return !lookup.running();
  }

 private:
  // Order matters for these three: members are initialised as declared, the certificate is written
  // into the folder, and the server is built from the certificate.
  engine::testing::TemporaryFolder folder_{"store"};
  engine::net::testing::TestCertificate certificate_ =
      engine::net::testing::TestCertificate::Write(folder_, "store");
  engine::net::testing::LoopbackServer server_{certificate_};
  std::mutex mutex_;
  int status_ = 200;
  std::string page_;
  std::string query_;
};

TEST_F(StoreLookupTest, AReadPageNotesTheTimeStoresTheNewerVersionAndShowsTheNotice) {
  Serve(200, R"(<html><div>Current Version</div><span>1.2.4</span></html>)");
  ASSERT_TRUE(Lookup());

  // The request names the application's own identifier and asks for the English page, the language
  // of the marker text.
  EXPECT_EQ(Query(), "com.kelvo.bomsel en");
  EXPECT_TRUE(HoldsTimeNow(kLastCheck));
  EXPECT_EQ(prefs().GetInt(kVersion), 124);
  EXPECT_TRUE(HoldsTimeNow(kFirstFound));
  EXPECT_TRUE(WarningPanel::IsShown());
}

TEST_F(StoreLookupTest, AFailedReadIsLoggedAndTheStoredVersionStillShowsTheNotice) {
  // Stored beforehand because the failed request supplies no number; the notice at the end rests
  // on this value alone.
  prefs().SetInt(kVersion, 124);
  Serve(500, "down");
  ASSERT_TRUE(Lookup());

  EXPECT_TRUE(log.Contains("Check version on market fail! Error:HTTP 500"));
  EXPECT_FALSE(prefs().HasKey(kLastCheck));
  // No comparison ran, so the failure neither announces a version nor deletes the stored one.
  EXPECT_TRUE(checked_.empty());
  EXPECT_TRUE(WarningPanel::IsShown());
}

}  // namespace
}  // namespace Kelvo::ServiceTests
