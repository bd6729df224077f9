// The numeric value of a text. Reading stops at the first character that does not fit a
// number; what was read so far is the value. Blanks, tabs and line feeds never stop it.
#include "console/values/NumericValue.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/screen/AsciiCase.h"
#include "console/values/ConsoleError.h"

namespace console {

namespace {

// The largest magnitude the number formats hold (about 1.7E+38).
constexpr double kLargest = 1.701411834604692317e38;

class Cursor {
  public:
    explicit Cursor(std::string_view text) : text_(text) {}
    // The next character that counts, skipping blanks, tabs and line feeds; 0 at the end.
    char peek() {
        while (pos_ < text_.size() && isIgnored(text_[pos_]))
            ++pos_;
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    void take() {
        ++pos_;
        end_ = pos_;
    }
    std::size_t end() const { return end_; }

  private:
    static bool isIgnored(char ch) { return ch == ' ' || ch == '\t' || ch == '\n'; }
    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
};

// &H and &O integers: up to 16 bits they wrap as a signed integer, up to 32 bits as a
// long one; anything larger is an overflow.
double radixInteger(Cursor& in, int radix) {
    std::uint64_t value = 0;
    for (;;) {
        const char ch = asciiUpper(in.peek());
        int digit = -1;
        if (ch >= '0' && ch <= '9') digit = ch - '0';
        if (radix == 16 && ch >= 'A' && ch <= 'F') digit = ch - 'A' + 10;
        if (digit < 0 || digit >= radix) break;
        value = value * radix + digit;
        if (value > 0xFFFFFFFFull)
            throw ConsoleError(err::Overflow, Operation::Compute, {}, "numeric value");
        in.take();
    }
    if (value <= 0xFFFF) return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

double decimalValue(std::uint64_t mantissa, int kept, const std::string& digits, int exponent) {
    static const double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // Exact when both the digits and the power of ten are exact doubles.
    if (kept <= 15 && exponent >= -22 && exponent <= 22)
        return exponent >= 0 ? static_cast<double>(mantissa) * kPowers[exponent]
                             : static_cast<double>(mantissa) / kPowers[-exponent];
    const std::string text = digits + "e" + std::to_string(exponent);
    return std::strtod(text.c_str(), nullptr);
}

}  // namespace

NumberScan scanNumber(std::string_view text) {
    Cursor in(text);
    if (in.peek() == '&') {
        // Only &H and &O introduce an integer; an ampersand before anything else is no
        // number at all, so nothing of the text is read.
        in.take();
        const char kind = asciiUpper(in.peek());
        if (kind != 'H' && kind != 'O') return {0, 0};
        in.take();
        const double value = radixInteger(in, kind == 'H' ? 16 : 8);
        return {value, in.end()};
    }
    bool negative = false;
    if (in.peek() == '+' || in.peek() == '-') {
        negative = in.peek() == '-';
        in.take();
    }
    std::string digits;  // significant digits, leading zeros dropped, at most 40 kept
    std::uint64_t mantissa = 0;
    int kept = 0;
    int scale = 0;  // the power of ten of the last kept digit, before the exponent
    bool point = false;
    for (;;) {
        const char ch = in.peek();
        if (ch == '.' && !point) {
            point = true;
        } else if (ch >= '0' && ch <= '9') {
            if (digits.empty() && ch == '0') {
                if (point) --scale;
            } else if (kept < 40) {
                digits.push_back(ch);
                if (kept < 19) mantissa = mantissa * 10 + (ch - '0');
                ++kept;
                if (point) --scale;
            } else if (!point) {
                ++scale;
            }
        } else {
            break;
        }
        in.take();
    }
    int exponent = 0;
    const char letter = asciiUpper(in.peek());
    if (letter == 'E' || letter == 'D') {
        in.take();
        bool negativeExponent = false;
        if (in.peek() == '+' || in.peek() == '-') {
            negativeExponent = in.peek() == '-';
            in.take();
        }
        while (in.peek() >= '0' && in.peek() <= '9') {
            if (exponent < 100000) exponent = exponent * 10 + (in.peek() - '0');
            in.take();
        }
        if (negativeExponent) exponent = -exponent;
    }
    if (in.peek() == '%' || in.peek() == '#' || in.peek() == '!') in.take();
    if (digits.empty()) return {0, in.end()};
    const int power = scale + exponent;            // of the last kept digit
    const int decimalExponent = power + kept - 1;  // of the first digit
    if (decimalExponent > 38)
        throw ConsoleError(err::Overflow, Operation::Compute, {}, "numeric value");
    if (decimalExponent < -55) return {0, in.end()};
    const double magnitude = decimalValue(mantissa, kept, digits, power);
    if (magnitude > kLargest)
        throw ConsoleError(err::Overflow, Operation::Compute, {}, "numeric value");
    return {negative ? -magnitude : magnitude, in.end()};
}

double numericValue(std::string_view text) {
    return scanNumber(text).value;
}

}  // namespace console
