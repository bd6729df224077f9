// Cutting a record into its fields and writing them in the import format.
#include "converter/OutputLine.h"

#include <charconv>
#include <cstring>

#include "console/NumericValue.h"

namespace converter {

std::string_view textPart(std::string_view text, int start, int count) {
    const auto from = static_cast<std::size_t>(start - 1);
    if (count <= 0 || from >= text.size()) return {};
    return text.substr(from, static_cast<std::size_t>(count));
}

std::string_view fieldPart(std::string_view record, const FieldLayout& layout, int k) {
    const int start = layout.fieldStart[k - 1];
    return textPart(record, start, layout.fieldStart[k] - start);
}

int replaceQuotes(std::string& text) {
    int replaced = 0;
    char* const end = text.data() + text.size();
    for (char* at = text.data(); (at = static_cast<char*>(std::memchr(at, '"', end - at)));) {
        *at++ = '\'';
        ++replaced;
    }
    return replaced;
}

// A sign, then digits with at most one point, blanks, tabs and line feeds ignored: with
// no exponent after them and few enough digits that the value can neither overflow nor
// vanish, the value is 0 exactly when no digit is. Anything else (an exponent, &H or &O,
// a long run of digits) is left to numericValue.
bool numericValueIsZero(std::string_view text) {
    constexpr int kFewDigits = 30;
    bool sign = false;
    bool point = false;
    bool nonZeroDigit = false;
    int digits = 0;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch >= '0' && ch <= '9') {
            nonZeroDigit = nonZeroDigit || ch != '0';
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
    const char stop = i < text.size() ? static_cast<char>(text[i] | 0x20) : '\0';
    if (stop == 'e' || stop == 'd' || stop == '&' || digits > kFewDigits)
        return console::numericValue(text) == 0;
    return !nonZeroDigit;
}

namespace {

// The number text of a positive record number is a blank and its digits.
void appendRecordNumber(std::string& line, std::int64_t recordNumber) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, recordNumber).ptr;
    line += ' ';
    if (recordNumber >= 0) line += ' ';
    line.append(digits, end);
}

}  // namespace

int buildOutputLine(std::string_view recordText, const FieldLayout& layout, bool numberLines,
                    std::int64_t recordNumber, std::string& line) {
    int zeroFills = 0;
    line.clear();
    for (int k = 1; k <= layout.fieldCount; ++k) {
        if (layout.isOmitted[k]) continue;
        const std::string_view text = fieldPart(recordText, layout, k);
        if (!layout.isNumeric[k]) {
            line += '"';
            line += text;
            line += '"';
        } else if (!numericValueIsZero(text)) {
            // A number keeps its own characters, blanks and all, not its value.
            line += ' ';
            line += text;
            line += ' ';
        } else {
            // A zero (or no number at all) becomes a lone 0, so the columns stay in line.
            line += " 0 ";
            ++zeroFills;
        }
    }
    if (numberLines) appendRecordNumber(line, recordNumber);
    return zeroFills;
}

OutputLine buildOutputLine(std::string_view recordText, const FieldLayout& layout, bool numberLines,
                           std::int64_t recordNumber) {
    OutputLine result;
    result.zeroFillCount =
        buildOutputLine(recordText, layout, numberLines, recordNumber, result.line);
    return result;
}

}  // namespace converter
