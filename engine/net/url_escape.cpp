/*
 * Runs both public escapers through one loop over the bytes, which differ only in how they write a
 * space.
 */
#include "engine/net/url_escape.h"

namespace engine::net {
namespace {

bool IsUnreserved(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

std::string Escape(std::string_view text, bool space_as_plus) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size());
  for (char c : text) {
    if (IsUnreserved(c)) {
      encoded += c;
    } else if (c == ' ' && space_as_plus) {
      encoded += '+';
    } else {
      // char may be signed, and a byte from 0x80 up would then give a negative index into kHex.
      // The UTF-8 bytes C3 A9 become "%C3%A9".
      const auto byte = static_cast<unsigned char>(c);
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0x0F];
    }
  }
  return encoded;
}

}  // namespace

std::string PercentEncode(std::string_view text) {
  return Escape(text, false);
}

std::string FormEscape(std::string_view text) {
  return Escape(text, true);
}

}  // namespace engine::net
