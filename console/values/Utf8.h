// UTF-8 as records hold it: the length of each character, checked as RFC 3629 has it (no
// overlong forms, no surrogates, nothing beyond U+10FFFF), its code point, and whether the
// start of a file looks like UTF-8 text.
#pragma once

#include <cstddef>
#include <string_view>

namespace console {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Whether a byte starts a character: every byte but the continuation bytes 0x80 to 0xBF.
inline bool startsUtf8Character(unsigned char byte) {
    return (byte & 0xC0) != 0x80;
}

// The length (1 to 4) of the character at the start of `bytes`, or 0 when they hold no
// whole character there: a stray continuation byte, a byte no character starts with, an
// overlong form, a surrogate, a code point beyond U+10FFFF, or a character cut short.
std::size_t utf8CharacterLength(std::string_view bytes);

// The code point of the character of `length` bytes (as utf8CharacterLength gave it) at the
// start of `bytes`.
char32_t utf8CodePoint(std::string_view bytes, std::size_t length);

// The number of characters in the first bytes of a text, counting every byte that starts
// one (utf8CharacterLength tells which are whole).
std::size_t utf8CharacterCount(std::string_view bytes);

// The bytes of the first `count` characters of a text (all of it when it has fewer): the
// cut falls before the byte that starts character `count` + 1.
std::size_t utf8LengthOfCharacters(std::string_view bytes, std::size_t count);

// Whether the first bytes of a file (a window of them, `whole` when the file ends within it)
// are UTF-8 text with at least one letter of more than one byte: every byte is part of a
// whole character, except for a last character that the end of a window which is not whole
// cuts short. ASCII alone is not told apart from any other character set, and neither is a
// file in which any byte is no part of a character.
bool holdsUtf8Letters(std::string_view window, bool whole);

}  // namespace console
