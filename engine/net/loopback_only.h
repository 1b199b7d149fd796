// A process that must reach nothing past this machine (a test program, a test's run of the game)
// says so once, and from then on the HTTP client sends requests only to loopback hosts: an
// address whose host is 127.0.0.0/8, [::1] or "localhost". Any other request fails at once as a
// Network error, before its host name is looked up, whatever address a setting gives.
//
//   engine::net::ReachOnlyLoopback();
//   engine::net::IsLoopbackAddress("https://127.0.0.1:8443/Scr/");   // true
//   engine::net::IsLoopbackAddress("https://promo.kelvo.example/");  // false
#pragma once

#include <string_view>

namespace engine::net {

// For the rest of the process; there is no way back.
void ReachOnlyLoopback();
bool OnlyLoopbackReached();

// Whether the address's host is a loopback one; false for a text that is no address.
bool IsLoopbackAddress(std::string_view url);

}  // namespace engine::net
