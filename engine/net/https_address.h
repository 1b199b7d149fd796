// Whether a text is an absolute, well-formed https address, checked in one pass.
//
// The address is "https://" in any case, an optional user part ending in "@", a host, then an
// optional ":" and port digits, path ("/..."), query ("?...") and fragment ("#..."), each made of
// the characters an address may hold there. The check reads each character once and keeps no
// state per character, so an address of any length costs no stack.
//
//   engine::net::IsHttpsAddress("https://kelvo.example/texts/Text");  // true
//   engine::net::IsHttpsAddress("LanguageText/Text");                  // false
#pragma once

#include <string_view>

namespace engine::net {

bool IsHttpsAddress(std::string_view text);

}  // namespace engine::net
