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
    // Whether the output file takes the lines (not so for a workbook).
    bool writesLines() const { return !workbook_.has_value(); }
    // The most bytes the line of `record` (its columns where `columns` has them) takes.
    std::size_t longest(std::string_view record, const console::ColumnMap& columns) const {
        return importForm_ ? importForm_->longest(record.size(), columns)
                           : csv_->longest(record.size(), columns);
    }
    // Puts the line of record number `number` (as read: the import form replaces its
    // quotes) together at `out`, which has room for longest(record, columns) bytes. Raises
    // code 6 for a number beyond the number range.
    BuiltLine put(std::string_view record, const console::ColumnMap& columns, std::int64_t number,
                  char* out) {
        if (importForm_) return importForm_->put(record, columns, number, out);
        return csv_->put(record, columns, number, out);
    }
    // In the workbook form, writes the row of record number `number` and returns the count
    // of zero-filled fields, as put() does.
    int writeRow(std::string_view record, const console::ColumnMap& columns, std::int64_t number);
    // The line just put together, as the PC screen shows it, in PC characters: the import
    // form's as it is (in the input's characters), a CSV line's letters, in UTF-8, as their
    // glyphs; and its width in characters, for a line whose characters beyond its first
    // bytes took `wideBytes` (BuiltLine).
    struct Shown {
        std::string_view text;
        std::size_t width;
    };
    Shown shown(std::string_view line, int wideBytes) {
        if (csv_ && csv_->beyondAscii()) {
            const std::string_view glyphs = glyphsOf(line);
            return {glyphs, glyphs.size()};
        }
        return {line, line.size() - static_cast<std::size_t>(wideBytes)};
    }

  private:
    std::string_view glyphsOf(std::string_view line);

    std::optional<OutputLineBuilder> importForm_;
    std::optional<CsvLineBuilder> csv_;
    std::optional<WorkbookRows> workbook_;
    console::Encoding utf8_;  // CSV's characters, for the screen
    std::string shown_;
};

}  // namespace converter
