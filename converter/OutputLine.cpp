// Cutting a record into its fields and writing them in the import format.
#include "converter/OutputLine.h"

#include <algorithm>
#include <charconv>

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
    for (char& ch : text) {
        if (ch == '"') {
            ch = '\'';
            ++replaced;
        }
    }
    return replaced;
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
        } else if (console::numericValue(text) != 0) {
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
