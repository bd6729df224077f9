// The CSV form of a record's output line, for today's spreadsheets: the same fields with
// the same contents as the import form, separated by commas as RFC 4180 has them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "converter/FieldLayout.h"

namespace converter {

// The line of a record whose quotes are already replaced, without its line end: text fields
// between double quotes, numeric fields as their characters without the blanks around them
// (a lone 0 when their value is zero; between double quotes when they hold a comma or a
// line end), omitted fields left out, and, with numbering, the record number last. Returns
// the count of zero-filled fields; a field whose text is a number beyond the number range
// raises code 6, as in the import form.
int buildCsvLine(std::string_view recordText, const FieldLayout& layout, bool numberLines,
                 std::int64_t recordNumber, std::string& line);
// The same for a record whose columns are the characters `columns` maps.
int buildCsvLine(std::string_view recordText, const console::ColumnMap& columns,
                 const FieldLayout& layout, bool numberLines, std::int64_t recordNumber,
                 std::string& line);

}  // namespace converter
