/*
 * Stores moments as decimal text in the preferences and tells whether a delay has passed since. A
 * moment is written in universal time with a mark bit, and reading it back converts it to local
 * ticks, the same scale that LocalTicks gives for the current time. Missing or unreadable text
 * never raises an error; the caller's default is returned instead.
 */
#include "framework/services/stored_time.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>

#include "engine/io/preferences.h"
#include "framework/services/next_frame_call.h"
#include "framework/services/utils.h"

namespace Kelvo {
namespace StoredTime {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;

// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 62'135'596'800 * kTicksPerSecond;
constexpr uint64_t kLocalMark = uint64_t{1} << 63;
// The top two bits hold the kind and the rest the ticks, so both must be cleared before the ticks
// are used.
constexpr uint64_t kKindMask = uint64_t{3} << 62;

int64_t UtcTicks(std::chrono::system_clock::time_point time) {
  // Rounds down on both sides of 1970: one and a half ticks before it becomes -2, not -1.
  return std::chrono::floor<Ticks>(time.time_since_epoch()).count() + kUnixEpochTicks;
}

// The local zone's offset from universal time at the moment `utc_ticks`, from the C library's
// zone rules (they follow TZ).
int64_t LocalOffsetTicks(int64_t utc_ticks) {
  const auto seconds = static_cast<std::time_t>(
      std::chrono::floor<std::chrono::seconds>(Ticks(utc_ticks - kUnixEpochTicks)).count());
  std::tm local{};
  // When the C library cannot convert the moment, local time is taken to equal universal time.
  if (localtime_r(&seconds, &local) == nullptr)
    return 0;
  return static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace

std::string Format(std::chrono::system_clock::time_point time) {
  // The mark is the sign bit, so the stored number is negative and its text starts with a minus.
  const auto stored = static_cast<int64_t>(static_cast<uint64_t>(UtcTicks(time)) | kLocalMark);
  return std::to_string(stored);
}

std::optional<int64_t> ParseLocalTicks(std::string_view text) {
  int64_t stored = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stored);
  // The whole text must be one number: "12" is read as 12 unmarked ticks and returned unchanged,
  // while "12 " is refused.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  const auto bits = static_cast<uint64_t>(stored);
  const auto ticks = static_cast<int64_t>(bits & ~kKindMask);
  if (ticks > kMaxTicks)
    return std::nullopt;
  if ((bits & kLocalMark) == 0)
    return ticks;
  const int64_t local = ticks + LocalOffsetTicks(ticks);
  // The offset can push a moment near either end of the calendar outside it.
  if (local < 0 || local > kMaxTicks)
    return std::nullopt;
  return local;
}

int64_t LocalTicks(std::chrono::system_clock::time_point time) {
  const int64_t utc = UtcTicks(time);
  return utc + LocalOffsetTicks(utc);
}

}  // namespace StoredTime

namespace {

bool HasTicksPassed(std::string_view pref_key, int64_t delay_ticks, bool def_val) {
  const std::string text = engine::Preferences::Current().GetString(pref_key);
  if (text.empty())
    return def_val;
  const std::optional<int64_t> stored = StoredTime::ParseLocalTicks(text);
  if (!stored)
    return def_val;
  // Strictly greater, so a delay that has elapsed to the exact tick has not passed yet.
  return StoredTime::LocalTicks(std::chrono::system_clock::now()) > *stored + delay_ticks;
}

// Delays past the calendar's span are cut to it, so adding them never overflows.
constexpr int64_t kDelayLimitTicks = StoredTime::kMaxTicks + 1;

}  // namespace

void Utils::SetCurrentTimeToPref(std::string_view prefKey) {
  engine::Preferences::Current().SetString(prefKey,
                                           StoredTime::Format(std::chrono::system_clock::now()));
  NextFrameCall::SavePrefs();
}

bool Utils::HasTimePassed(std::string_view prefKey, std::chrono::duration<double> delay,
                          bool defVal) {
  constexpr auto kLimit = static_cast<double>(kDelayLimitTicks);
  double ticks = delay.count() * StoredTime::kTicksPerSecond;
  // The limits are applied while the value is still a double, because llround has no defined
  // result for one outside its range.
  if (!(ticks < kLimit))
    ticks = kLimit;  // also a delay that is not a number: never passes
  if (ticks < -kLimit)
    ticks = -kLimit;
  return HasTicksPassed(prefKey, std::llround(ticks), defVal);
}

// A plain int picks this overload, as duration's constructor from a number is explicit: 7 means
// seven days, not seconds.
bool Utils::HasTimePassed(std::string_view prefKey, int days, bool defVal) {
  constexpr int64_t kLimitDays = kDelayLimitTicks / StoredTime::kTicksPerDay;
  // Clamped before the multiplication, so the product stays within kDelayLimitTicks.
  const int64_t whole_days = std::clamp<int64_t>(days, -kLimitDays, kLimitDays);
  return HasTicksPassed(prefKey, whole_days * StoredTime::kTicksPerDay, defVal);
}

}  // namespace Kelvo
