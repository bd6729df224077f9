// Choosing the line builder of the run's output form.
#include "converter/RecordLines.h"

#include "converter/CsvLine.h"

namespace converter {

RecordLines::RecordLines(const FieldLayout& layout, bool numberLines, OutputForm form)
    : layout_(layout), numberLines_(numberLines), form_(form), importForm_(layout, numberLines) {}

int RecordLines::build(std::string_view record, const console::ColumnMap& columns,
                       std::int64_t number, std::string& line) {
    if (form_ == OutputForm::Csv)
        return buildCsvLine(record, columns, layout_, numberLines_, number, line);
    return importForm_.build(record, columns, number, line);
}

}  // namespace converter
