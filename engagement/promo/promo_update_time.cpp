/*
 * Turns a time point into stored text and reads such text back as local wall-clock ticks. Reading
 * tries the framework's stored form first and the culture forms only when that fails. The fallback
 * splits the text into numbers, picks the day and month order from the separator, and builds ticks
 * from the checked fields. Text that fits neither form comes back as an empty optional, and
 * nothing is kept between calls.
 */
#include "engagement/promo/promo_update_time.h"

#include <charconv>
#include <vector>

#include "framework/services/stored_time.h"

namespace PromoPlugin {
namespace {

using namespace std::chrono;

// The numbers of `text` in order, and whether it ends in "AM" or "PM"; empty when anything else
// stands between them than the separators of a culture's date and time.
struct Parts {
  std::vector<int> numbers;
  std::optional<bool> pm;
};

// "3/6/2024 10:00:00 AM" gives {3, 6, 2024, 10, 0, 0} with pm false. Empty text gives no numbers
// rather than a failure; the caller's count of six rejects it.
std::optional<Parts> Split(std::string_view text) {
  Parts parts;
  while (!text.empty() && text.back() == ' ')
    text.remove_suffix(1);
  if (text.ends_with("AM") || text.ends_with("PM")) {
    parts.pm = text.ends_with("PM");
    text.remove_suffix(2);
  }
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      int value = 0;
      const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), value);
      // Digits too large for an int fail here.
      if (error != std::errc())
        return std::nullopt;
      parts.numbers.push_back(value);
      i = static_cast<size_t>(end - text.data());
    } else if (c == '/' || c == '.' || c == ':' || c == ' ') {
      ++i;
    } else {
      return std::nullopt;
    }
  }
  return parts;
}

std::optional<int64_t> LocalTicksOf(int y, int mo, int d, int h, int mi, int s) {
  const year_month_day date{year{y}, month{static_cast<unsigned>(mo)},
                            day{static_cast<unsigned>(d)}};
  // The calendar check must come before sys_days, as it turns away dates such as 30 February.
  if (!date.ok() || y < 1 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
    return std::nullopt;
  const auto days_since_year_one = sys_days(date) - sys_days(year{1} / January / 1);
  const auto since = days_since_year_one + hours(h) + minutes(mi) + seconds(s);
  return duration_cast<seconds>(since).count() * Kelvo::StoredTime::kTicksPerSecond;
}

// "M/d/yyyy h:mm:ss" with AM or PM, or "dd.MM.yyyy H:mm:ss".
std::optional<int64_t> ParseCultureText(std::string_view text) {
  const std::optional<Parts> parts = Split(text);
  if (!parts || parts->numbers.size() != 6)
    return std::nullopt;
  const std::vector<int>& n = parts->numbers;
  // A dot means day first: 06.03.2024 and 3/6/2024 are both 6 March.
  const bool dotted = text.find('.') != std::string_view::npos;
  int hour = n[3];
  if (parts->pm) {
    if (hour < 1 || hour > 12)
      return std::nullopt;
    // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
    hour = hour % 12 + (*parts->pm ? 12 : 0);
  }
  return dotted ? LocalTicksOf(n[2], n[1], n[0], hour, n[4], n[5])
                : LocalTicksOf(n[2], n[0], n[1], hour, n[4], n[5]);
}

}  // namespace

std::string FormatUpdateTime(system_clock::time_point time) {
  return Kelvo::StoredTime::Format(time);
}

std::optional<int64_t> ParseUpdateLocalTicks(std::string_view text) {
  if (auto ticks = Kelvo::StoredTime::ParseLocalTicks(text))
    return ticks;
  return ParseCultureText(text);
}

}  // namespace PromoPlugin
