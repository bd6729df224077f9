// The output of a record in the form the run writes: a line of the import format or of
// CSV, or a row of a workbook.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/encodings/ColumnMap.h"
#include "console/workbook/Workbook.h"
#include "converter/CsvLine.h"
#include "converter/FieldLayout.h"
#include "converter/OutputLine.h"
#include "converter/SliceupOptions.h"
#include "converter/WorkbookRows.h"

namespace converter {

// The outputs of the records of one conversion, for a layout whose field types are known:
// each form works out once where each field is cut and how it is written.
class RecordLines {
  public:
    // `rows` takes the workbook's rows (the Xlsx form only).
    RecordLines(const FieldLayout& layout, bool numberLines, const SliceupOptions& options,
                console::CellRows* rows = nullptr);
    // Builds `line` from record number `number` (its quotes already replaced in the import
    // form, its columns where `columns` has them) and returns the count of zero-filled
    // fields; in the workbook form the row is written and `line` left empty. Raises code 6
    // for a number beyond the number range.
    int build(std::string_view record, const console::ColumnMap& columns, std::int64_t number,
              std::string& line);
    // Whether the output file takes the lines (not so for a workbook).
    bool writesLines() const { return !workbook_.has_value(); }
    // The line just built as the PC screen shows it, in PC characters: the import form's
    // as it is (in the input's characters), a CSV line's letters, in UTF-8, as their glyphs.
    std::string_view shown(std::string_view line);

  private:
    std::optional<OutputLineBuilder> importForm_;
    std::optional<CsvLineBuilder> csv_;
    std::optional<WorkbookRows> workbook_;
    console::Encoding utf8_;  // CSV's characters, for the screen
    std::string shown_;
};

}  // namespace converter
