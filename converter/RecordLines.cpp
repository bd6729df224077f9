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

int RecordLines::writeRow(std::string_view record, const console::ColumnMap& columns,
                          std::int64_t number) {
    return workbook_->write(record, columns, number);
}

// Nearly every CSV line is ASCII, which shows as it is; the others are shown here.
std::string_view RecordLines::glyphsOf(std::string_view line) {
    shown_.clear();
    utf8_.appendGlyphs(line, shown_);
    return shown_;
}

}  // namespace converter
