// The output line of a record, in the form the run writes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/encodings/ColumnMap.h"
#include "converter/FieldLayout.h"
#include "converter/OutputLine.h"
#include "converter/SliceupOptions.h"

namespace converter {

// The output lines of the records of one conversion, for a layout whose field types are
// known: the import form works out once where each field is cut and how it is written.
class RecordLines {
  public:
    RecordLines(const FieldLayout& layout, bool numberLines, OutputForm form);
    // Builds `line` from record number `number` (its quotes already replaced, its columns
    // where `columns` has them) and returns the count of zero-filled fields. Raises code 6
    // for a number beyond the number range.
    int build(std::string_view record, const console::ColumnMap& columns, std::int64_t number,
              std::string& line);

  private:
    FieldLayout layout_;
    bool numberLines_;
    OutputForm form_;
    OutputLineBuilder importForm_;
};

}  // namespace converter
