// The host an address names, as libcurl reads it: the one host a request to the address would
// reach, so that what looks at an address before it is sent (the loopback guard, the failed
// lookups) and the transfer agree. Loads libcurl (engine/net/curl_library.h). Internal to
// engine/net.
//
//   UrlHost("https://user@Promo.Example:443/Scr/?a=1");   // "Promo.Example"
//   UrlHost("https://[::1]:5555/");                        // "[::1]"
#pragma once

#include <string>
#include <string_view>

namespace engine::net {

// The host part of `url` (an IPv6 host in its brackets, the case as written); empty when libcurl
// reads none, or cannot be loaded.
std::string UrlHost(std::string_view url);

}  // namespace engine::net
