// Choosing the builder of the run's output form.
#include "converter/RecordLines.h"

namespace converter {

RecordLines::RecordLines(const FieldLayout& layout, bool numberLines, const SliceupOptions& options,
                         console::CellRows* rows) {
    switch (options.outputForm) {
        case OutputForm::ImportNumbers:
            importForm_.emplace(layout, numberLines);
            break;
        case OutputForm::Csv:
            csv_.emplace(layout, numberLines, options.keepBlanks, options.encoding);
            utf8_ = console::Encoding::named("utf-8");
            break;
        case OutputForm::Xlsx:
            workbook_.emplace(layout, numberLines, options.keepBlanks, options.encoding, *rows);
            break;
    }
}

std::size_t RecordLines::longest(std::string_view record, const console::ColumnMap& columns) const {
    return importForm_ ? importForm_->longest(record.size(), columns)
                       : csv_->longest(record.size(), columns);
}

BuiltLine RecordLines::put(std::string_view record, const console::ColumnMap& columns,
                           std::int64_t number, char* out) {
    if (importForm_) return importForm_->put(record, columns, number, out);
    return csv_->put(record, columns, number, out);
}

int RecordLines::writeRow(std::string_view record, const console::ColumnMap& columns,
                          std::int64_t number) {
    return workbook_->write(record, columns, number);
}

// Nearly every CSV line is ASCII, which shows as it is.
std::string_view RecordLines::shown(std::string_view line) {
    if (!csv_ || !csv_->beyondAscii()) return line;
    shown_.clear();
    utf8_.appendGlyphs(line, shown_);
    return shown_;
}

}  // namespace converter
