/*
 * Checks how moments are turned into stored tick texts and read back as local wall-clock ticks,
 * and how the time-passed test uses such texts from the preferences. The first fixture pins the TZ
 * variable, because reading back depends on the process's zone while writing does not. The second
 * one stores a moment under a key and asks whether a delay has gone by since then.
 */
#include "framework/services/stored_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

#include "framework/services/utils.h"
#include "tests/framework/services/framework_fixture.h"

namespace Kelvo {
namespace {

using std::chrono::system_clock;

// 2024-03-01 12:34:56 UTC.
constexpr int64_t kUnixSeconds = 1'709'296'496;
// 62'135'596'800 is the number of seconds from 0001-01-01 to 1970-01-01, and a second has
// 10'000'000 ticks. So (1'709'296'496 + 62'135'596'800) * 10'000'000 = 638'448'932'960'000'000.
constexpr int64_t kTicks = (kUnixSeconds + 62'135'596'800) * 10'000'000;
constexpr int64_t kLocalMark = std::numeric_limits<int64_t>::min();  // the top bit alone

system_clock::time_point At(int64_t unix_seconds) {
  return system_clock::time_point(std::chrono::seconds(unix_seconds));
}

// Runs each test in a fixed time zone and gives the process its own back afterwards.
class StoredTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The value is copied into a string because the pointer from getenv may stop being valid once
    // setenv changes the variable.
    if (const char* zone = std::getenv("TZ"))
      saved_zone_ = zone;
    UseZone("UTC");
  }
  void TearDown() override {
    // An unset TZ and an empty one mean different things, so a variable that was absent is removed
    // again instead of being set to an empty text.
    if (saved_zone_) {
      setenv("TZ", saved_zone_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  static void UseZone(const char* zone) {
    // setenv changes just the environment; tzset makes the C library take up the new zone. Without
    // it a later local-time conversion could still use the old one.
    setenv("TZ", zone, 1);
    tzset();
  }

 private:
  std::optional<std::string> saved_zone_;
};

TEST_F(StoredTimeTest, WrittenAsUniversalTicksWithTheLocalMark) {
  // Setting the top bit of a positive count makes it negative: 638448932960000000 -
  // 9223372036854775808 = -8584923103894775808.
  const std::string expected = std::to_string(kTicks | kLocalMark);
  EXPECT_EQ(expected, "-8584923103894775808");
  EXPECT_EQ(StoredTime::Format(At(kUnixSeconds)), expected);
  // Ticks are whole 100 ns, cut towards the past.
  EXPECT_EQ(StoredTime::Format(At(kUnixSeconds) + std::chrono::nanoseconds(123'456'789)),
            std::to_string((kTicks + 1'234'567) | kLocalMark));
  UseZone("XYZ-3");  // the zone does not change the moment written
  EXPECT_EQ(StoredTime::Format(At(kUnixSeconds)), expected);
}

TEST_F(StoredTimeTest, ReadBackAsLocalWallClockTicks) {
  const std::string text = std::to_string(kTicks | kLocalMark);
  EXPECT_EQ(StoredTime::ParseLocalTicks(text), kTicks);
  EXPECT_EQ(StoredTime::LocalTicks(At(kUnixSeconds)), kTicks);
  // POSIX zone texts count westwards, so the minus sign in "XYZ-3" means three hours ahead of UTC.
  UseZone("XYZ-3");  // three hours east of Greenwich
  constexpr int64_t kThreeHours = 3 * 3600 * StoredTime::kTicksPerSecond;
  EXPECT_EQ(StoredTime::ParseLocalTicks(text), kTicks + kThreeHours);
  EXPECT_EQ(StoredTime::LocalTicks(At(kUnixSeconds)), kTicks + kThreeHours);
  // Forms without the local mark are wall-clock ticks as they stand.
  EXPECT_EQ(StoredTime::ParseLocalTicks(std::to_string(kTicks)), kTicks);
  EXPECT_EQ(StoredTime::ParseLocalTicks(std::to_string(kTicks | (int64_t{1} << 62))), kTicks);
}

TEST_F(StoredTimeTest, TextsThatAreNoStoredTime) {
  // Blanks, a plus sign and trailing letters are refused, as is a number too big for 64 bits. The
  // last two texts are one tick past the maximum, first plain and then with the top bit set:
  // -6067993060854775808 + 9223372036854775808 = 3155378976000000000.
  for (const char* text :
       {"", "abc", "12x", " -8584923103894775808", "-8584923103894775808 ", "+638448932960000000",
        "99999999999999999999", "3155378976000000000", "-6067993060854775808"}) {
    EXPECT_EQ(StoredTime::ParseLocalTicks(text), std::nullopt) << '"' << text << '"';
  }
  EXPECT_EQ(StoredTime::ParseLocalTicks("3155378975999999999"), StoredTime::kMaxTicks);
}

class HasTimePassedTest : public ServiceTests::FrameworkTest {
 protected:
  void Store(int64_t unix_seconds) {
    engine().preferences().SetString("Last", StoredTime::Format(At(unix_seconds)));
  }
};

TEST_F(HasTimePassedTest, NothingReadableStoredGivesTheDefault) {
  engine().preferences().SetInt("Number", 5);
  engine().preferences().SetString("Corrupt", "yesterday");
  engine().preferences().SetString("Empty", "");
  // An entry of another type counts as no stored time, like a missing or unreadable one. The
  // default answer, true unless given, wins even for a delay of zero.
  for (const char* key : {"Missing", "Number", "Corrupt", "Empty"}) {
    EXPECT_TRUE(Utils::HasTimePassed(key, 1)) << key;
    EXPECT_FALSE(Utils::HasTimePassed(key, 1, false)) << key;
    EXPECT_TRUE(Utils::HasTimePassed(key, std::chrono::seconds(0))) << key;
    EXPECT_FALSE(Utils::HasTimePassed(key, std::chrono::seconds(0), false)) << key;
  }
}

TEST_F(HasTimePassedTest, AFreshTimeHasNotPassedADay) {
  Utils::SetCurrentTimeToPref("Last");
  const std::string text = engine().preferences().GetString("Last");
  const std::optional<int64_t> stored = StoredTime::ParseLocalTicks(text);
  ASSERT_TRUE(stored) << text;
  const int64_t now = StoredTime::LocalTicks(system_clock::now());
  EXPECT_LE(*stored, now);
  EXPECT_LT(now - *stored, 60 * StoredTime::kTicksPerSecond);

  // Here and below the default passed is the opposite of the expected answer, so a text that
  // failed to parse could not make these checks pass.
  EXPECT_FALSE(Utils::HasTimePassed("Last", 1, true));
  EXPECT_FALSE(Utils::HasTimePassed("Last", std::chrono::hours(24), true));
  EXPECT_TRUE(Utils::HasTimePassed("Last", -1, false));
  EXPECT_TRUE(Utils::HasTimePassed("Last", std::chrono::seconds(-1), false));
}

// INT_MAX days are about 1.9e21 ticks, more than 64 bits hold, so such a delay must count as not
// yet over instead of wrapping round. NaN also gives false, though the default passed is true.
TEST_F(HasTimePassedTest, PastAndFutureTimesAndDelaysBeyondTheCalendar) {
  Store(946'684'800);  // 2000-01-01
  EXPECT_TRUE(Utils::HasTimePassed("Last", 30, false));
  EXPECT_TRUE(Utils::HasTimePassed("Last", std::chrono::duration<double>(3600.5), false));
  EXPECT_FALSE(Utils::HasTimePassed("Last", 365 * 1000, true));
  EXPECT_FALSE(Utils::HasTimePassed("Last", INT_MAX, true));
  EXPECT_TRUE(Utils::HasTimePassed("Last", INT_MIN, false));
  EXPECT_FALSE(Utils::HasTimePassed("Last", std::chrono::duration<double>(1e300), true));
  EXPECT_TRUE(Utils::HasTimePassed("Last", std::chrono::duration<double>(-1e300), false));
  EXPECT_FALSE(Utils::HasTimePassed(
      "Last", std::chrono::duration<double>(std::numeric_limits<double>::quiet_NaN()), true));
  Store(7'258'118'400);  // 2200-01-01
  EXPECT_FALSE(Utils::HasTimePassed("Last", 0, true));
}

TEST_F(HasTimePassedTest, WritesInOneFrameGiveOneSave) {
  // The count is taken before the writes; two writes followed by one tick must raise it by exactly
  // one.
  const int saves = engine().preferences().save_count();
  Utils::SetCurrentTimeToPref("First");
  Utils::SetCurrentTimeToPref("Second");
  Tick();
  EXPECT_EQ(engine().preferences().save_count(), saves + 1);
  EXPECT_TRUE(engine().preferences().HasKey("Second"));
}

}  // namespace
}  // namespace Kelvo
