// The text form of a time kept in the preferences store (Utils::SetCurrentTimeToPref).
//
// A moment is written as a local time in the 64-bit binary date-time form: its tick count
// (100 ns since 0001-01-01 00:00) in universal time, with the top bit set to mark a local time,
// as signed decimal text (so negative). Reading gives the local wall-clock ticks back; forms
// without the local mark (universal or unspecified) are read as wall-clock ticks as they stand.
//
//   std::string text = StoredTime::Format(std::chrono::system_clock::now());
//   std::optional<int64_t> local = StoredTime::ParseLocalTicks(text);
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kelvo::StoredTime {

inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
// 9999-12-31 23:59:59.9999999, the last moment the form can hold.
inline constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

// The stored text of the moment `time`.
std::string Format(std::chrono::system_clock::time_point time);
// The local wall-clock ticks of a stored text; nullopt when `text` is not one.
std::optional<int64_t> ParseLocalTicks(std::string_view text);
// The local wall-clock ticks of the moment `time`.
int64_t LocalTicks(std::chrono::system_clock::time_point time);

}  // namespace Kelvo::StoredTime
