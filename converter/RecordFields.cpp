// The written fields of a layout, the zero test of a numeric field, and the record number.
#include "converter/RecordFields.h"

#include <cstring>
#include <limits>

#include "console/screen/AsciiCase.h"
#include "console/values/NumberText.h"
#include "console/values/NumericValue.h"

namespace converter {

// A sign, then digits with at most one point, blanks, tabs and line feeds ignored: with
// no exponent after them and few enough digits that the value can neither overflow nor
// vanish, the value is 0 exactly when no digit is. Anything else (an exponent, &H or &O,
// a long run of digits) is left to numericValue.
bool numericValueIsZero(std::string_view text) {
    if (text.size() <= 16)
        if (const auto plain = field_lanes::plainDigitsOf(field_lanes::paddedText(text)))
            return plain->zero;
    constexpr int kFewDigits = 30;
    bool sign = false;
    bool point = false;
    unsigned nonZeroDigits = 0;
    int digits = 0;
    std::size_t i = 0;
    // Numbers in fixed columns mostly stand right-aligned behind blanks.
    while (i < text.size() && text[i] == ' ')
        ++i;
    for (; i < text.size(); ++i) {
        const auto ch = static_cast<unsigned char>(text[i]);
        const unsigned digit = ch - static_cast<unsigned>('0');
        if (digit <= 9) {
            nonZeroDigits |= digit;
            ++digits;
        } else if (ch == ' ' || ch == '\t' || ch == '\n') {
            continue;
        } else if (ch == '.' && !point) {
            point = true;
        } else if ((ch == '+' || ch == '-') && !sign && !point && digits == 0) {
            sign = true;
        } else {
            break;
        }
    }
    const char stop = i < text.size() ? console::asciiLower(text[i]) : '\0';
    if (stop == 'e' || stop == 'd' || stop == '&' || digits > kFewDigits)
        return console::numericValue(text) == 0;
    return nonZeroDigits == 0;
}

RecordFields::RecordFields(const FieldLayout& layout) {
    covered_ = static_cast<std::size_t>(std::max(layout.fieldStart[layout.fieldCount] - 1, 0));
    for (int k = 1; k <= layout.fieldCount; ++k) {
        if (layout.isOmitted[k]) continue;
        const int start = layout.fieldStart[k - 1];
        fields_[count_++] = {static_cast<std::size_t>(start - 1),
                             static_cast<std::size_t>(std::max(layout.fieldStart[k] - start, 0)),
                             layout.isNumeric[k], k};
    }
}

void RecordNumberText::write(std::int64_t number) {
    std::array<char, kRoom> text{};
    char* end = text.data();
    *end++ = ' ';
    end = console::putNumberText(end, number);
    length_ = static_cast<std::size_t>(end - text.data());
    std::memcpy(words_.data(), text.data(), kRoom);
    ready_ = true;
    next_ = number;
}

// The next number after `number`, when it can be counted on to: the last digit goes up by
// one, nines before it becoming zeros. A negative number, or one whose digits are all nines,
// is written anew when it comes.
void RecordNumberText::countOn(std::int64_t number) {
    constexpr std::uint64_t kNineToZero = '9' - '0';
    ready_ = false;
    next_ = 0;
    if (number < 0 || number == std::numeric_limits<std::int64_t>::max()) return;
    for (std::size_t at = length_; at-- > 2;) {
        std::uint64_t& word = words_[at / 8];
        const unsigned shift = 8 * (at % 8);
        if (((word >> shift) & 0xFF) != '9') {
            word += std::uint64_t{1} << shift;
            ready_ = true;
            next_ = number + 1;
            return;
        }
        word -= kNineToZero << shift;
    }
}

}  // namespace converter
