// An address as a log line may show it: every query value masked, the keys kept.
//
// Query values carry what must never reach a log: an installation id, a hash made with a shared
// secret, a key. The scheme, host and path stay readable, and so do the query's keys, so a line
// still says which request it was. The user part before the host and the fragment are masked
// whole; an item of the query without "=" is all value, and so masked whole; an empty value stays
// empty, as there is nothing in it to hide.
//
//   engine::net::AddressForLog("https://h.example/collect?v=1&cid=42");
//   // "https://h.example/collect?v=***&cid=***"
#pragma once

#include <string>
#include <string_view>

namespace engine::net {

inline constexpr std::string_view kMasked = "***";

std::string AddressForLog(std::string_view address);

}  // namespace engine::net
