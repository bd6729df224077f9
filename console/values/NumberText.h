// Number texts: a sign character (blank or "-") and the digits, without the blank that
// follows a number written as an item. Integers show every digit; single precision rounds
// to 7 significant digits (exponent letter E), double precision to 16 (letter D). And the
// number items of integers, written straight into a caller's buffer.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>

namespace console {

// How a number item is to be written: as an integer, or in single or double precision.
struct Number {
    enum class Kind { Integer, Single, Double };
    Kind kind = Kind::Integer;
    std::int64_t integer = 0;
    double real = 0;
    static Number of(std::int64_t v) { return {Kind::Integer, v, 0}; }
    static Number single(double v) { return {Kind::Single, 0, v}; }
    static Number real8(double v) { return {Kind::Double, 0, v}; }
};

std::string numberText(std::int64_t value);
std::string numberTextSingle(double value);
std::string numberTextDouble(double value);
std::string numberText(const Number& number);

// The room that putNumberText and putNumberItem need for any integer.
inline constexpr std::size_t kNumberItemRoom = 24;

// Writes the number text of an integer at `out`: the sign place (a blank or "-") and the
// digits. Returns the end. Inline, for the counters written once per record or cell.
inline char* putNumberText(char* out, std::int64_t value) {
    *out++ = value < 0 ? '-' : ' ';
    const auto magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return std::to_chars(out, out + 20, magnitude).ptr;
}

// Writes a number item: the number text and the one blank that follows it, so that a number
// written after a text or another number always stands apart. Returns the end.
inline char* putNumberItem(char* out, std::int64_t value) {
    out = putNumberText(out, value);
    *out++ = ' ';
    return out;
}

// Counts the number text of a positive integer (its sign place and digits, `length` bytes
// at `text`) on by one, in place: cheaper than writing the next number afresh, for counters
// that go up by one. False when the next number needs one digit more; its digits are all 0
// then, and the text is to be written afresh.
inline bool countOnInPlace(char* text, std::size_t length) {
    for (std::size_t at = length; at-- > 1;) {
        if (text[at] != '9') {
            ++text[at];
            return true;
        }
        text[at] = '0';
    }
    return false;
}

}  // namespace console
