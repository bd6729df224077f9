// Reading --where against a layout, testing records, and skipping lines.
#include "converter/RecordSelection.h"

#include <algorithm>

#include "console/screen/AsciiCase.h"
#include "converter/RecordFields.h"

namespace converter {

namespace {

std::string columnNames(const FieldLayout& layout) {
    std::string names;
    for (int k = 1; k <= layout.fieldCount; ++k)
        names += (k > 1 ? ", " : "") + fieldName(layout, k);
    return names;
}

}  // namespace

FieldTest fieldTest(const FieldLayout& layout, std::string_view where) {
    // Only the first equals sign divides name from text, so A=B=C tests column A for B=C. Nothing
    // after it is allowed too: that test passes fields that are blank.
    const auto equals = where.find('=');
    if (equals == where.npos || equals == 0)
        throw SelectionRefused("--where needs NAME=TEXT, not '" + std::string(where) + "'");
    const std::string_view name = where.substr(0, equals);
    for (int k = 1; k <= layout.fieldCount; ++k) {
        // The first match in layout order wins when names repeat, and omitted fields can be tested
        // too.
        if (!console::equalIgnoringAsciiCase(fieldName(layout, k), name)) continue;
        const int start = layout.fieldStart[k - 1];
        // Entry k - 1 holds the start of field k and entry k that of the next: starts 1 and 9 give
        // 8 columns.
        return {start, layout.fieldStart[k] - start,
                std::string(withoutBlanksAround(where.substr(equals + 1)))};
    }
    throw SelectionRefused("--where " + std::string(where) + ": the layout has no column named " +
                           std::string(name) + " (its columns: " + columnNames(layout) + ")");
}

bool passesTests(const RecordSelection& selection, std::string_view record,
                 const console::ColumnMap& columns) {
    // Both sides have lost their outer blanks, so alignment does not matter, but case does, unlike
    // in the column name.
    return std::all_of(selection.where.begin(), selection.where.end(), [&](const FieldTest& test) {
        return withoutBlanksAround(columns.part(record, test.start, test.count)) == test.text;
    });
}

bool isSelected(const RecordSelection& selection, std::string_view record,
                const console::Encoding& encoding) {
    // Without tests the record need not be mapped.
    if (selection.where.empty()) return true;
    console::ColumnMap columns;
    encoding.mapColumns(record, columns);
    return isSelected(selection, record, columns);
}

void skipLines(console::Console& con, int number, std::int64_t count) {
    std::string line;
    // The end is asked for before each read, so a short file stops the loop; a count of 0 or less
    // reads nothing.
    for (std::int64_t i = 0; i < count && !con.atEnd(number); ++i)
        con.files().readLine(number, line);
}

}  // namespace converter
