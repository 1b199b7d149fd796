// Escaping text for the query of a web request.
//
// PercentEncode keeps only the unreserved characters of RFC 3986 and writes every other byte as
// "%XX"; FormEscape is the form escaping of web requests: the same, but a space becomes "+".
// Both work on bytes, so UTF-8 text is escaped byte by byte.
//
//   engine::net::FormEscape("a b&c");      // "a+b%26c"
//   engine::net::PercentEncode("a b&c");   // "a%20b%26c"
#pragma once

#include <string>
#include <string_view>

namespace engine::net {

std::string PercentEncode(std::string_view text);
std::string FormEscape(std::string_view text);

}  // namespace engine::net
