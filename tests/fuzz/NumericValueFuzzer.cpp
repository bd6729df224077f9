// The numeric value of any text: only "Overflow" is ever raised; a decimal number has the
// value of its digits read plainly and rounded once; the text up to where the number ends
// has the same value; and the conversion's quick test for a zero field agrees with it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "console/values/ConsoleError.h"
#include "console/values/NumericValue.h"
#include "converter/OutputLine.h"
#include "tests/fuzz/FuzzCheck.h"

using fuzzing::require;

namespace {

constexpr double kLargest = 1.701411834604692317e38;

// The value, or nothing for an overflow.
template <class Reading>
std::optional<double> valueOf(Reading reading) {
    try {
        return reading();
    } catch (const console::ConsoleError& e) {
        require(e.code() == console::err::Overflow, "only code 6 is raised");
        return std::nullopt;
    }
}

FUZZ_REFERENCE std::string withoutIgnored(std::string_view text) {
    std::string kept;
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\n') kept.push_back(c);
    return kept;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A decimal number read plainly: a sign, digits with one point, an E or D exponent. The
// value has the first 40 significant digits, rounded once by the library; nothing for an
// overflow; unset `decimal` when the text is an &H or &O form instead.
FUZZ_REFERENCE std::optional<double> referenceDecimal(std::string_view text, bool& decimal) {
    const std::string t = withoutIgnored(text);
    std::size_t i = 0;
    decimal = t.empty() || t[0] != '&';
    if (!decimal) return 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    std::string digits;           // significant, the first 40
    long long pointExponent = 0;  // where the point stands after the first digit kept
    bool point = false;
    for (; i < t.size(); ++i) {
        if (t[i] == '.' && !point) {
            point = true;
        } else if (isDigit(t[i])) {
            if (digits.empty() && t[i] == '0') {
                if (point) --pointExponent;
            } else {
                if (digits.size() < 40) digits.push_back(t[i]);
                if (!point) ++pointExponent;
            }
        } else {
            break;
        }
    }
    long long exponent = 0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        ++i;
        bool negativeExponent = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativeExponent = t[i++] == '-';
        for (; i < t.size() && isDigit(t[i]); ++i)
            exponent = std::min(exponent * 10 + (t[i] - '0'), 100000000LL);
        if (negativeExponent) exponent = -exponent;
    }
    if (digits.empty()) return 0;
    // The value is 0.digits times ten to the power of pointExponent + exponent.
    const long long firstDigitExponent = pointExponent + exponent - 1;
    if (firstDigitExponent > 38) return std::nullopt;
    if (firstDigitExponent < -55) return 0;
    const std::string number = "0." + digits + "e" + std::to_string(pointExponent + exponent);
    const double magnitude = std::strtod(number.c_str(), nullptr);
    if (magnitude > kLargest) return std::nullopt;
    return negative ? -magnitude : magnitude;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t end = 0;
    const auto value = valueOf([&] {
        const auto scan = console::scanNumber(text);
        end = scan.end;
        return scan.value;
    });
    require(value == valueOf([&] { return console::numericValue(text); }),
            "numericValue is the value of the scan");
    if (value) {
        require(std::isfinite(*value) && std::fabs(*value) <= kLargest, "a value in range");
        require(end <= text.size(), "the number ends within the text");
        require(valueOf([&] { return console::numericValue(text.substr(0, end)); }) == value,
                "the text up to the end of the number has its value");
    }
    bool decimal = true;
    const auto expected = referenceDecimal(text, decimal);
    if (decimal) {
        require(value.has_value() == expected.has_value(), "an overflow where the digits say");
        require(!value || *value == *expected, "the value of the digits, rounded once");
    } else if (value) {
        require(*value == std::trunc(*value) && std::fabs(*value) <= 4294967295.0,
                "&H and &O forms are integers");
    }
    const auto zero = valueOf([&] { return converter::numericValueIsZero(text) ? 0.0 : 1.0; });
    require(zero.has_value() == value.has_value(), "the quick zero test overflows alike");
    require(!zero || (*zero == 0) == (*value == 0), "the quick zero test agrees");
    return 0;
}
