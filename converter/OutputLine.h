// The import format of one record, as functions with no other effect: the quotes of a
// record counted or replaced by apostrophes, and the output line built from its fields.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/encodings/ColumnMap.h"
#include "converter/FieldLayout.h"
#include "converter/RecordFields.h"

namespace converter {

// Replaces, in place, every double quote by an apostrophe; returns how many it replaced.
int replaceQuotes(std::string& text);
// How many double quotes a text holds.
int countQuotes(std::string_view text);

struct OutputLine {
    std::string line;       // without its line end
    int zeroFillCount = 0;  // numeric fields written as a lone zero
};

// The output line of a record: text fields between double quotes, numeric fields between
// blanks (a lone 0 when their value is zero), omitted fields left out, and, with numbering,
// two blanks and the record number; the record's double quotes become apostrophes.
// A field whose text is a number beyond the number range raises code 6.
OutputLine buildOutputLine(std::string_view recordText, const FieldLayout& layout, bool numberLines,
                           std::int64_t recordNumber);

// The same into a text the caller keeps, so that a conversion allocates nothing per record;
// returns the count of zero-filled fields.
int buildOutputLine(std::string_view recordText, const FieldLayout& layout, bool numberLines,
                    std::int64_t recordNumber, std::string& line);

// buildOutputLine for one layout, worked out once for a whole conversion: which record
// columns each written field takes and how it is written.
class OutputLineBuilder {
  public:
    OutputLineBuilder(const FieldLayout& layout, bool numberLines);
    // What buildOutputLine(recordText, layout, numberLines, recordNumber, line) does.
    int build(std::string_view recordText, std::int64_t recordNumber, std::string& line);
    // The same for a record whose columns are the characters `columns` maps.
    int build(std::string_view recordText, const console::ColumnMap& columns,
              std::int64_t recordNumber, std::string& line);
    // The most bytes the line of a record of `size` bytes takes.
    std::size_t longest(std::size_t size, const console::ColumnMap& columns) const {
        return columns.columnsAreBytes() ? longest_ : longest_ + size;
    }
    // The line put together at `out`, which has room for longest() bytes.
    BuiltLine put(std::string_view recordText, const console::ColumnMap& columns,
                  std::int64_t recordNumber, char* out);

  private:
    RecordFields fields_;
    std::size_t longest_ = 0;  // a bound on the length of a line
    bool numberLines_;
    RecordNumberText numberText_;
};

}  // namespace converter
