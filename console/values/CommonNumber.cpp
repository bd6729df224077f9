// Reading a number in the common form and writing it plainly, in one walk over its text.
#include "console/values/CommonNumber.h"

#include <array>

#include "console/screen/AsciiCase.h"

namespace console {

namespace {

bool isDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// The integer part: digits, or groups of three after a first group of one to three that
// does not start with 0 ("0,123" is no grouping anyone writes). Its digits are written
// without leading zeros. Returns false when a comma stands where no grouping has one.
bool putIntegerPart(std::string_view text, std::size_t& at, char*& out, std::size_t& digits) {
    const std::size_t start = at;
    std::size_t run = 0;  // digits since the start or the last comma
    bool grouped = false;
    for (; at < text.size(); ++at) {
        const char ch = text[at];
        if (isDigit(ch)) {
            ++run;
            ++digits;
            continue;
        }
        if (ch != ',') break;
        const bool fits = grouped ? run == 3 : run >= 1 && run <= 3 && text[start] != '0';
        if (!fits) return false;
        grouped = true;
        run = 0;
    }
    if (grouped && run != 3) return false;
    bool leading = true;
    for (std::size_t i = start; i < at; ++i) {
        const char ch = text[i];
        if (ch == ',' || (leading && ch == '0')) continue;
        leading = false;
        *out++ = ch;
    }
    return true;
}

}  // namespace

char* putPlainNumber(std::string_view text, char* out) {
    std::size_t at = text.find_first_not_of(' ');
    if (at == text.npos) return nullptr;
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    if (text[at] == '+' || text[at] == '-') {
        if (text[at] == '-') *out++ = '-';
        ++at;
    }
    char* const integer = out;
    std::size_t digits = 0;
    if (!putIntegerPart(text, at, out, digits)) return nullptr;
    std::size_t fraction = 0;
    const std::size_t point = at;
    if (at < text.size() && text[at] == '.')
        for (++at; at < text.size() && isDigit(text[at]); ++at)
            ++fraction;
    if (digits == 0 && fraction == 0) return nullptr;
    if (out == integer) *out++ = '0';
    if (fraction > 0) {
        for (std::size_t i = point; i <= point + fraction; ++i)
            *out++ = text[i];
    }
    if (at < text.size() && (asciiLower(text[at]) == 'e' || asciiLower(text[at]) == 'd')) {
        *out++ = 'E';
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) *out++ = text[at++];
        const std::size_t first = at;
        for (; at < text.size() && isDigit(text[at]); ++at)
            *out++ = text[at];
        if (at == first) return nullptr;
    }
    return at == text.size() ? out : nullptr;
}

bool isCommonNumber(std::string_view text) {
    // The texts of a record's fields are short: their plain writing fits on the stack.
    std::array<char, 257> room;
    if (text.size() < room.size()) return putPlainNumber(text, room.data()) != nullptr;
    std::string scratch(text.size() + 1, '\0');
    return putPlainNumber(text, scratch.data()) != nullptr;
}

std::string plainNumber(std::string_view text) {
    std::string plain(text.size() + 1, '\0');
    char* end = putPlainNumber(text, plain.data());
    plain.resize(end == nullptr ? 0 : static_cast<std::size_t>(end - plain.data()));
    return plain;
}

}  // namespace console
