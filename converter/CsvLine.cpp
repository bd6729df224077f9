// Writing a record's fields as one CSV line.
#include "converter/CsvLine.h"

#include "converter/OutputLine.h"

namespace converter {

namespace {

std::string_view withoutBlanksAround(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The record's quotes are apostrophes by now, so no field holds a double quote: quoting
// never needs to double one.
void appendQuoted(std::string& line, std::string_view text) {
    line.push_back('"');
    line.append(text);
    line.push_back('"');
}

}  // namespace

int buildCsvLine(std::string_view recordText, const FieldLayout& layout, bool numberLines,
                 std::int64_t recordNumber, std::string& line) {
    console::ColumnMap bytes;
    bytes.setBytes(recordText.size());
    return buildCsvLine(recordText, bytes, layout, numberLines, recordNumber, line);
}

int buildCsvLine(std::string_view recordText, const console::ColumnMap& columns,
                 const FieldLayout& layout, bool numberLines, std::int64_t recordNumber,
                 std::string& line) {
    line.clear();
    int zeroFills = 0;
    bool first = true;
    auto separate = [&] {
        if (!first) line.push_back(',');
        first = false;
    };
    for (int k = 1; k <= layout.fieldCount; ++k) {
        if (layout.isOmitted[k]) continue;
        const std::string_view text = fieldPart(recordText, columns, layout, k);
        separate();
        if (!layout.isNumeric[k]) {
            appendQuoted(line, text);
        } else if (numericValueIsZero(text)) {
            line.push_back('0');
            ++zeroFills;
        } else if (const auto number = withoutBlanksAround(text);
                   number.find_first_of(",\r\n") != number.npos) {
            appendQuoted(line, number);
        } else {
            line.append(number);
        }
    }
    if (numberLines) {
        separate();
        line.append(std::to_string(recordNumber));
    }
    return zeroFills;
}

}  // namespace converter
