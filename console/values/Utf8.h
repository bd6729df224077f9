// UTF-8 as records hold it: the length of each character, checked as RFC 3629 has it (no
// overlong forms, no surrogates, nothing beyond U+10FFFF), its code point, and whether the
// start of a file looks like UTF-8 text.
#pragma once

#include <cstddef>
#include <optional>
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

// The number of characters of a text: the bytes that start one (every byte but the
// continuation bytes), looked at sixteen at a time.
std::size_t utf8CharacterCount(std::string_view bytes);

// The bytes of the first `count` characters of a text, once it holds them whole. A
// character's bytes are its start byte and the continuation bytes after it, whether or not
// they are a valid form; the last of them is whole once it has as many bytes as its start
// byte announces (one for a byte that starts no character) or the next character starts,
// so that continuation bytes past its length are the next text's. Nothing while the text
// holds fewer, or the last is cut short: the answer never changes with bytes added.
std::optional<std::size_t> utf8LengthOfFirstCharacters(std::string_view bytes, std::size_t count);

// Whether the start of a file is UTF-8 text with at least one letter of more than one
// byte, told from its bytes as they are read, piece by piece: its first 64 KiB (or all of
// it when it is shorter; the bytes after a Ctrl-Z are not part of the file) are whole
// characters, but for a last one that the end of the 64 KiB cuts. ASCII alone is not told
// apart from other character sets, and a file with any byte that is no part of a character
// is none.
class Utf8Probe {
  public:
    static constexpr std::size_t kWindow = 64 * 1024;

    // The next bytes of the file.
    void look(std::string_view bytes);
    // The file has no more bytes.
    void end() { decide(false); }
    bool decided() const { return decided_; }
    // Once decided: whether the window holds UTF-8 letters.
    bool holdsLetters() const { return decided_ && letters_ && !invalid_; }

  private:
    void decide(bool windowFull);
    bool completeCarried(std::string_view bytes, std::size_t& taken);

    std::size_t seen_ = 0;
    // The first bytes of a character that the last piece cut.
    char carried_[4] = {};
    std::size_t carriedLength_ = 0;
    bool letters_ = false;
    bool invalid_ = false;
    bool decided_ = false;
};

}  // namespace console
