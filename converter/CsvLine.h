// The CSV form of a record, for today's tools (RFC 4180, UTF-8): the fields of the import
// form, comma-separated, each written as those tools read what it holds. A text field is
// its text without the blanks around it (with them when asked), between double quotes only
// when it holds a comma, a quote or a line end, each quote doubled; a numeric field is its
// number in the common form written plainly (1,234 as 1234, 1D3 as 1E3, .5 as 0.5), or the
// value the converter reads in it in plain decimal (&H1F as 31), a lone 0 when that value
// is zero, or, when letters follow the number (12AB), its text between quotes; with
// numbering, the record number last. The record's quotes stay as they are.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/encodings/ColumnMap.h"
#include "console/encodings/Encoding.h"
#include "converter/FieldLayout.h"
#include "converter/RecordFields.h"

namespace converter {

// The CSV lines of one layout, worked out once for a whole conversion, for records in
// `encoding` (their letters written in UTF-8).
class CsvLineBuilder {
  public:
    CsvLineBuilder(const FieldLayout& layout, bool numberLines, bool keepBlanks,
                   const console::Encoding& encoding = {});
    // Builds `line` (without its line end) from record number `number` and returns the count
    // of numeric fields written as 0. Raises code 6 for a number beyond the number range.
    int build(std::string_view record, std::int64_t number, std::string& line);
    // The same for a record whose columns are the characters `columns` maps.
    int build(std::string_view record, const console::ColumnMap& columns, std::int64_t number,
              std::string& line);
    // The most bytes the line of a record of `size` bytes takes: where the columns are
    // characters of more than one byte, the fields together take at most the record's
    // bytes, each as UTF-8 of at most three bytes for one, or as itself.
    std::size_t longest(std::size_t size, const console::ColumnMap& columns) const {
        return columns.columnsAreBytes() ? longest_ : longest_ + 6 * size;
    }
    // The line put together at `out`, which has room for longest() bytes.
    BuiltLine put(std::string_view record, const console::ColumnMap& columns, std::int64_t number,
                  char* out);
    // Whether the line built last holds characters beyond ASCII.
    bool beyondAscii() const { return beyondAscii_; }

  private:
    RecordFields fields_;
    std::size_t longest_;  // a bound on the length of a line
    bool numberLines_;
    bool keepBlanks_;
    console::Encoding encoding_;
    RecordNumberText numberText_;
    bool beyondAscii_ = false;
    std::string utf8_;  // a field's text in UTF-8, for those that are more than ASCII
};

// The same for one record of code page 437.
int buildCsvLine(std::string_view record, const FieldLayout& layout, bool numberLines,
                 std::int64_t number, std::string& line, bool keepBlanks = false);

// The header line: the names of the written fields and, with numbering, "record".
std::string csvHeaderLine(const FieldLayout& layout, bool numberLines);

}  // namespace converter
