// A character set of the C library's iconv, read one character at a time (its code point
// and how many bytes it takes) or turned into UTF-8 a whole text at a time.
#pragma once

#include <iconv.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace console {

class IconvCharacters {
  public:
    // What the bytes at the start of a text are.
    struct Step {
        enum Kind {
            Character,   // one whole character of `length` bytes, `codePoint`
            Invalid,     // bytes that are no character
            Incomplete,  // the start of a character that the text cuts short
            Shift,       // a change of state that is no character (a stateful set)
        } kind;
        std::size_t length = 0;
        char32_t codePoint = 0;
    };

    // None when iconv knows no such name.
    static std::unique_ptr<IconvCharacters> open(const std::string& name);
    ~IconvCharacters();
    IconvCharacters(const IconvCharacters&) = delete;
    IconvCharacters& operator=(const IconvCharacters&) = delete;

    Step first(std::string_view bytes) const;
    // Appends the UTF-8 of `bytes`; false, with what came before them appended, at bytes
    // that are no character (or a character cut short), whose offset is put in `stopped`.
    bool appendUtf8(std::string_view bytes, std::string& out, std::size_t& stopped) const;

  private:
    IconvCharacters(iconv_t toCodePoints, iconv_t toUtf8)
        : toCodePoints_(toCodePoints), toUtf8_(toUtf8) {}

    iconv_t toCodePoints_;
    iconv_t toUtf8_;
};

}  // namespace console
