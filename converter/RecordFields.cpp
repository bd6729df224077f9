// The written fields of a layout, the zero test of a numeric field, and the record number.
#include "converter/RecordFields.h"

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

std::string_view RecordNumberText::of(std::int64_t number) {
    if (number != last_ + 1 || last_ < 0 ||
        !console::countOnInPlace(text_.data() + 1, length_ - 1)) {
        char* end = text_.data();
        *end++ = ' ';
        end = console::putNumberText(end, number);
        length_ = static_cast<std::size_t>(end - text_.data());
    }
    last_ = number;
    return {text_.data(), length_};
}

}  // namespace converter
