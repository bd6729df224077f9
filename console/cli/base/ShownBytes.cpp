// Escaping the bytes a message quotes.
#include "console/cli/base/ShownBytes.h"

namespace console {

std::string shownBytes(std::string_view bytes) {
    constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(bytes.size());
    for (const char c : bytes) {
        // Where char is signed, 0xE9 would be negative and its shifted value would index before
        // kHex.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte <= 126) {
            shown.push_back(c);
        } else {
            // The high half comes first: 0x1B gives 1, then 11, so \x1b.
            shown += "\\x";
            shown.push_back(kHex[byte >> 4]);
            shown.push_back(kHex[byte & 0xf]);
        }
    }
    return shown;
}

}  // namespace console
