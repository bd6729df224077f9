// The printed characters: ASCII, and from 128 on the PC character set.
#include "printout/CodePage437.h"

#include "console/screen/CodePage437.h"

namespace printout {

// The screen shows 255 as a plain blank; on paper it is the no-break space it stands for.
char32_t codePage437(unsigned char byte) {
    return console::cp437Character(byte);
}

std::string codePage437ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 3);
    for (char byte : bytes)
        console::appendUtf8(out, codePage437(static_cast<unsigned char>(byte)));
    return out;
}

}  // namespace printout
