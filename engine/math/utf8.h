// Well-formed UTF-8, as the store and the messages that show outside text check it.
//
// A sequence is well formed when it is the shortest encoding of a code point up to U+10FFFF that
// is not a surrogate; anything else (a stray continuation byte, a cut or overlong sequence) is
// not.
//
//   engine::IsValidUtf8("Выйти");                 // true
//   engine::Utf8SequenceLength("\xEF\xBB\xBF", 0);  // 3: the byte-order mark
//   engine::Utf8Prefix("Выйти", 2);                 // "Вы"
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// The length (1 to 4) of the well-formed sequence that starts at text[at]; 0 when there is none.
size_t Utf8SequenceLength(std::string_view text, size_t at);
// Whether the whole text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);
// The longest start of `text` of at most `max_characters` characters that cuts no sequence; a
// byte that starts no well-formed sequence counts as one character.
std::string_view Utf8Prefix(std::string_view text, size_t max_characters);

}  // namespace engine
