/*
 * Sequences are decoded one at a time from their lead byte, and both the whole-text check and the
 * prefix cut advance by the length this gives.
 */
#include "engine/math/utf8.h"

#include <algorithm>
#include <cstdint>

namespace engine {

size_t Utf8SequenceLength(std::string_view text, size_t at) {
  if (at >= text.size())
    return 0;
  const auto byte = static_cast<unsigned char>(text[at]);
  size_t extra = 0;
  uint32_t code = 0;
  if (byte < 0x80) {
    return 1;
  } else if ((byte & 0xE0) == 0xC0) {
    extra = 1;
    code = byte & 0x1F;
  } else if ((byte & 0xF0) == 0xE0) {
    extra = 2;
    code = byte & 0x0F;
  } else if ((byte & 0xF8) == 0xF0) {
    extra = 3;
    code = byte & 0x07;
  } else {
    return 0;
  }
  // Too few bytes left for the lead byte, as with E2 82 at the end; the loop below relies on this
  // bound.
  if (text.size() - at <= extra)
    return 0;
  for (size_t k = 1; k <= extra; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80)
      return 0;
    code = (code << 6) | (next & 0x3F);
  }
  // Indexed by extra: C0 80 decodes to 0, under the 0x80 that two bytes must reach, so it is
  // overlong.
  static constexpr uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
  if (code < kMinimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    return 0;
  return extra + 1;
}

bool IsValidUtf8(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const size_t length = Utf8SequenceLength(text, at);
    if (length == 0)
      return false;
    at += length;
  }
  return true;
}

std::string_view Utf8Prefix(std::string_view text, size_t max_characters) {
  size_t at = 0;
  // A malformed byte's length of 0 is raised to 1, or at would never move past it.
  for (size_t characters = 0; at < text.size() && characters < max_characters; ++characters)
    at += std::max<size_t>(1, Utf8SequenceLength(text, at));
  return text.substr(0, at);
}

}  // namespace engine
