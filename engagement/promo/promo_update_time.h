// The text of "LastPromoUpd": when the promotion list may be asked for again.
//
// It is written in the framework's culture-independent stored-time form (framework/services/
// stored_time.h). Older versions wrote the local date and time in the device's culture, as
// "3/6/2024 10:00:00 AM" (English) or "06.03.2024 10:00:00" (Russian); those are still read.
// Text that is neither (the empty text a cache-layout update stores) is no time at all.
//
//   prefs.SetString("LastPromoUpd", FormatUpdateTime(next));
//   std::optional<int64_t> due = ParseUpdateLocalTicks(prefs.GetString("LastPromoUpd"));
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace PromoPlugin {

std::string FormatUpdateTime(std::chrono::system_clock::time_point time);
// The local wall-clock ticks (100 ns since 0001-01-01) of a stored text, in either form.
std::optional<int64_t> ParseUpdateLocalTicks(std::string_view text);

}  // namespace PromoPlugin
