// The PC character set (code page 437) that the printer's bytes stand for, as Unicode.
#pragma once

#include <string>
#include <string_view>

namespace printout {

// The character a printable byte (32 to 126, 128 to 255) prints as.
char32_t codePage437(unsigned char byte);

// The printed bytes of a run as UTF-8 text, one character per byte.
std::string codePage437ToUtf8(std::string_view bytes);

}  // namespace printout
