// Writing a record's fields as the cells of one row.
#include "converter/WorkbookRows.h"

#include <algorithm>
#include <charconv>

#include "converter/NumberForm.h"

namespace converter {

namespace {

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char ch) { return static_cast<unsigned char>(ch) < 128; });
}

// The cells of each field.
struct CellForm {
    console::CellRows& rows;
    bool keepBlanks;
    const console::Encoding& encoding;
    std::string& utf8;   // a text in UTF-8, for those that are more than ASCII
    std::string& plain;  // a number's plain writing

    void text(std::size_t i, const FieldText& field) {
        putText(i, keepBlanks ? field.text() : withoutBlanksAround(field.text()));
    }
    void number(std::size_t i, const FieldText& field) {
        plain.resize(field.count + 1);
        const NumberForm form = numberForm(field.text(), plain.data());
        if (form.kind == NumberForm::Kind::Plain) {
            // The plain writing is what from_chars reads, as far as doubles go.
            double value = 0;
            std::from_chars(plain.data(), form.plainEnd, value);
            rows.number(column(i), value);
        } else if (form.kind == NumberForm::Kind::Value) {
            rows.number(column(i), form.value);
        } else {
            putText(i, form.text);
        }
    }
    void plainNumber(std::size_t i, const FieldText& field, PlainNumber) { number(i, field); }
    void zero(std::size_t i) { rows.number(column(i), 0); }

    // An empty text leaves its cell empty.
    void putText(std::size_t i, std::string_view bytes) {
        if (bytes.empty()) return;
        if (isAscii(bytes)) {
            rows.text(column(i), bytes);
            return;
        }
        utf8.clear();
        encoding.appendUtf8(bytes, utf8);
        rows.text(column(i), utf8);
    }
    static int column(std::size_t i) { return static_cast<int>(i); }
};

}  // namespace

WorkbookRows::WorkbookRows(const FieldLayout& layout, bool numberLines, bool keepBlanks,
                           const console::Encoding& encoding, console::CellRows& rows)
    : fields_(layout),
      numberLines_(numberLines),
      keepBlanks_(keepBlanks),
      encoding_(encoding),
      rows_(rows) {}

int WorkbookRows::write(std::string_view record, const console::ColumnMap& columns,
                        std::int64_t number) {
    const int zeros =
        fields_.walk(record, columns, CellForm{rows_, keepBlanks_, encoding_, utf8_, plain_}).zeros;
    if (numberLines_) rows_.number(static_cast<int>(fields_.size()), static_cast<double>(number));
    rows_.endRow();
    return zeros;
}

// A spreadsheet's column width is counted in characters; one more keeps a cell's text off
// the next.
std::vector<console::Workbook::Column> workbookColumns(const FieldLayout& layout,
                                                       bool numberLines) {
    std::vector<console::Workbook::Column> columns;
    for (int k = 1; k <= layout.fieldCount; ++k) {
        if (layout.isOmitted[k]) continue;
        const std::string name = fieldName(layout, k);
        const int width = std::max(layout.fieldStart[k] - layout.fieldStart[k - 1],
                                   static_cast<int>(name.size()));
        columns.push_back({name, static_cast<double>(width + 1)});
    }
    if (numberLines) columns.push_back({std::string(kRecordNumberName), 10});
    return columns;
}

}  // namespace converter
