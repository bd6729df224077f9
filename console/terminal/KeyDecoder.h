// Turns the bytes a terminal sends for key presses into the PC's raw key texts: one
// character, or NUL followed by the scan code of an extended key.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace console {

struct DecodedKey {
    enum class Kind {
        Key,         // `raw` is the key text
        Ignored,     // a sequence that stands for no PC key (it is dropped)
        Incomplete,  // the bytes so far may be the start of a longer sequence
    };
    Kind kind = Kind::Incomplete;
    std::string raw;
    std::size_t length = 0;  // bytes of the input that the key used
    friend bool operator==(const DecodedKey&, const DecodedKey&) = default;
};

// Decodes the first key in `bytes` (not empty). While `moreMayFollow`, a sequence that
// more bytes could still complete is Incomplete; once the wait for them is over, an Esc
// that no sequence follows is the Esc key itself. With `utf8` false each byte of 128 and
// above is a Latin-1 character. Typed characters the PC has arrive as their PC code.
DecodedKey decodeKey(std::string_view bytes, bool moreMayFollow, bool utf8);

}  // namespace console
