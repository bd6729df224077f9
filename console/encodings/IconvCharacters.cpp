// Calling iconv: each conversion starts from the initial state, so that one text never
// depends on the one before it.
#include "console/encodings/IconvCharacters.h"

#include <cerrno>

namespace console {

namespace {

// Wraps two iconv descriptors for one named character set, one yielding code points and one
// yielding UTF-8. Both are opened together and owned by the object, which closes them when
// destroyed. The reading methods are const yet move a descriptor's conversion state, so calls on
// one object must not overlap.
const iconv_t kNotOpen = reinterpret_cast<iconv_t>(-1);

void restart(iconv_t cd) {
    ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace

std::unique_ptr<IconvCharacters> IconvCharacters::open(const std::string& name) {
    const iconv_t toCodePoints = ::iconv_open("UTF-32LE", name.c_str());
    if (toCodePoints == kNotOpen) return nullptr;
    const iconv_t toUtf8 = ::iconv_open("UTF-8", name.c_str());
    // No object owns the first descriptor yet, so it is closed by hand.
    if (toUtf8 == kNotOpen) {
        ::iconv_close(toCodePoints);
        return nullptr;
    }
    return std::unique_ptr<IconvCharacters>(new IconvCharacters(toCodePoints, toUtf8));
}

IconvCharacters::~IconvCharacters() {
    ::iconv_close(toCodePoints_);
    ::iconv_close(toUtf8_);
}

// Room for one code point only: iconv converts the first character and stops.
IconvCharacters::Step IconvCharacters::first(std::string_view bytes) const {
    restart(toCodePoints_);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    unsigned char out[4];
    char* outAt = reinterpret_cast<char*>(out);
    std::size_t outLeft = sizeof out;
    const std::size_t result = ::iconv(toCodePoints_, &in, &inLeft, &outAt, &outLeft);
    const int error = result == static_cast<std::size_t>(-1) ? errno : 0;
    // A full buffer is tested before the error, since more input after the first character
    // normally ends in E2BIG: for "AB" in an ASCII set, one byte is consumed, four are written and
    // the length is 1.
    if (outLeft == 0) {
        const char32_t cp =
            out[0] | out[1] << 8 | out[2] << 16 | static_cast<char32_t>(out[3]) << 24;
        return {Step::Character, bytes.size() - inLeft, cp};
    }
    if (error == EILSEQ) return {Step::Invalid};
    if (error == EINVAL) return {Step::Incomplete};
    // Empty input also ends here, with length 0.
    return {Step::Shift, bytes.size() - inLeft};
}

bool IconvCharacters::appendUtf8(std::string_view bytes, std::string& out,
                                 std::size_t& stopped) const {
    restart(toUtf8_);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char piece[1024];
        char* outAt = piece;
        std::size_t outLeft = sizeof piece;
        const std::size_t result = ::iconv(toUtf8_, &in, &inLeft, &outAt, &outLeft);
        // Output is kept before the error is looked at; E2BIG only means another round, so 3000
        // ASCII bytes take three.
        out.append(piece, sizeof piece - outLeft);
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
            stopped = bytes.size() - inLeft;
            return false;
        }
    }
    return true;
}

}  // namespace console
