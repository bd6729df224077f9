// Number texts: integers with all their digits; floating values rounded half up to 7 or 16
// significant digits, in fixed form or with an E (single) or D (double) exponent.
#include "console/values/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

namespace console {

std::string numberText(std::int64_t value) {
    char text[kNumberItemRoom];
    return std::string(text, putNumberText(text, value));
}

std::string numberText(const Number& number) {
    switch (number.kind) {
        case Number::Kind::Single:
            return numberTextSingle(number.real);
        case Number::Kind::Double:
            return numberTextDouble(number.real);
        case Number::Kind::Integer:
            break;
    }
    return numberText(number.integer);
}

namespace {

struct Digits {
    std::string digits;  // significant digits, no trailing zeros, at least one
    int exponent = 0;    // value = d.ddd x 10^exponent
};

// The decimal digits of a positive value, rounded half up on the first dropped digit.
Digits roundedDigits(double magnitude, int precision) {
    char buffer[64];
    // 31 digits of the exact binary value: the digit after `precision` is then exact
    // unless every following digit is a 9, far beyond what either precision holds.
    std::snprintf(buffer, sizeof buffer, "%.30e", magnitude);
    Digits result;
    result.digits = std::string(1, buffer[0]) + std::string(buffer + 2, 30);
    result.exponent = std::atoi(std::strchr(buffer, 'e') + 1);
    const bool roundUp = result.digits[precision] >= '5';
    result.digits.resize(precision);
    if (roundUp) {
        int i = precision - 1;
        while (i >= 0 && result.digits[i] == '9')
            result.digits[i--] = '0';
        if (i < 0) {
            result.digits.insert(result.digits.begin(), '1');
            result.digits.pop_back();
            ++result.exponent;
        } else {
            ++result.digits[i];
        }
    }
    const auto last = result.digits.find_last_not_of('0');
    result.digits.erase(last == std::string::npos ? 1 : last + 1);
    return result;
}

// The fewest digits that read back as the same double, when there are at most
// `precision` of them. A value read from a text such as 99.99 then shows as typed: a
// double's text shows the decimal value it stands for, never the binary noise of its
// last bits that rounding it to 16 digits would show (99.98999999999999).
std::optional<Digits> shortestDigits(double magnitude, int precision) {
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific).ptr;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const auto e = text.find('e');
    Digits result;
    for (char ch : text.substr(0, e))
        if (ch != '.') result.digits.push_back(ch);
    if (static_cast<int>(result.digits.size()) > precision) return std::nullopt;
    const char* exponent = text.data() + e + 1;
    if (*exponent == '+') ++exponent;
    std::from_chars(exponent, end, result.exponent);
    const auto last = result.digits.find_last_not_of('0');
    result.digits.erase(last == std::string::npos ? 1 : last + 1);
    return result;
}

std::string floatText(double value, int precision, char exponentLetter) {
    if (value == 0 || !std::isfinite(value)) return " 0";
    std::string text = value < 0 ? "-" : " ";
    const auto shortest =
        exponentLetter == 'D' ? shortestDigits(std::fabs(value), precision) : std::nullopt;
    const Digits d = shortest ? *shortest : roundedDigits(std::fabs(value), precision);
    const int n = static_cast<int>(d.digits.size());
    const int before = d.exponent + 1;  // digits before the decimal point
    if (before <= precision && n - before <= precision) {
        if (before <= 0) {
            text += "." + std::string(-before, '0') + d.digits;
        } else if (n <= before) {
            text += d.digits + std::string(before - n, '0');
        } else {
            text += d.digits.substr(0, before) + "." + d.digits.substr(before);
        }
        return text;
    }
    text += d.digits.substr(0, 1);
    if (n > 1) text += "." + d.digits.substr(1);
    text += exponentLetter;
    text += d.exponent < 0 ? '-' : '+';
    const int e = std::abs(d.exponent);
    if (e < 10) text += '0';
    text += std::to_string(e);
    return text;
}

}  // namespace

std::string numberTextSingle(double value) {
    return floatText(static_cast<double>(static_cast<float>(value)), 7, 'E');
}

std::string numberTextDouble(double value) {
    return floatText(value, 16, 'D');
}

}  // namespace console
