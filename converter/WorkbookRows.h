// The workbook form of a record, for today's spreadsheets: one row of typed cells. A text
// field is a text cell of its text without the blanks around it (with them when asked), in
// UTF-8, kept as it is whatever it looks like (00123, 03-12-84, =A1); a numeric field is a
// number cell of the value the CSV form writes (0 when it is zero), or a text cell when
// letters follow the number (12AB); with numbering, the record number last. An empty text
// leaves its cell empty.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/encodings/ColumnMap.h"
#include "console/encodings/Encoding.h"
#include "console/workbook/Workbook.h"
#include "converter/FieldLayout.h"
#include "converter/RecordFields.h"

namespace converter {

class WorkbookRows {
  public:
    // Records in `encoding`, their texts written in UTF-8.
    WorkbookRows(const FieldLayout& layout, bool numberLines, bool keepBlanks,
                 const console::Encoding& encoding, console::CellRows& rows);
    // Writes the row of record number `number`, its columns where `columns` has them, and
    // returns the count of numeric fields written as 0. Raises code 6 for a number beyond
    // the number range.
    int write(std::string_view record, const console::ColumnMap& columns, std::int64_t number);

  private:
    RecordFields fields_;
    bool numberLines_;
    bool keepBlanks_;
    console::Encoding encoding_;
    console::CellRows& rows_;
    std::string utf8_;
    std::string plain_;
};

// The columns of the workbook: the names of the written fields and, with numbering,
// "record", each as wide as its field (or its name).
std::vector<console::Workbook::Column> workbookColumns(const FieldLayout& layout, bool numberLines);

}  // namespace converter
