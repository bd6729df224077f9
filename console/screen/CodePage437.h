// The PC character set (code page 437) as the terminal shows it: Unicode glyphs where the
// terminal speaks UTF-8, ASCII look-alikes where it does not, and the way back for typed
// characters.
#pragma once

#include <cstdint>
#include <string>

namespace console {

// The glyph of a PC character. Codes 1..31 and 127 are the PC's graphic symbols (a cell
// shows them; only the writing routine treats some of them as control codes); 0 and 255 are
// blank.
char32_t cp437ToUnicode(std::uint8_t ch);

// The character a byte of a PC text file stands for: ASCII and the control bytes as
// themselves, 128 to 254 as their glyphs, 255 as the no-break space the screen shows blank.
char32_t cp437Character(std::uint8_t ch);

// A printable ASCII stand-in for a PC character (box lines become + - |, shades #).
char cp437ToAscii(std::uint8_t ch);

// The PC character of a Unicode character, or -1 when the PC character set lacks it.
int unicodeToCp437(char32_t cp);

void appendUtf8(std::string& out, char32_t cp);

}  // namespace console
