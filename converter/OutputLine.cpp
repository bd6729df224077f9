// Writing the fields of a record in the import format.
#include "converter/OutputLine.h"

#include <cstring>

#include "console/screen/ByteScan.h"
#include "console/screen/ShortRuns.h"

namespace converter {

// Every record passes here: sixteen characters are looked at, and their quotes replaced,
// at once.
int replaceQuotes(std::string& text) {
    return console::replaceByte(reinterpret_cast<unsigned char*>(text.data()), text.size(), '"',
                                '\'');
}

namespace {

// The import form of each field, put together in place.
struct ImportForm {
    char* out;

    void text(std::size_t, const FieldText& field) {
        *out++ = '"';
        console::copyShort(out, field.data(), field.count);
        out += field.count;
        *out++ = '"';
    }
    // A number keeps its own characters, blanks and all, not its value.
    void number(std::size_t, const FieldText& field) {
        *out++ = ' ';
        console::copyShort(out, field.data(), field.count);
        out += field.count;
        *out++ = ' ';
    }
    void plainNumber(std::size_t i, const FieldText& field, PlainNumber) { number(i, field); }
    // A zero (or no number at all) becomes a lone 0, so the columns stay in line.
    void zero(std::size_t) {
        std::memcpy(out, " 0 ", 3);
        out += 3;
    }
};

}  // namespace

// The line is put together in place: its length is bounded by the columns the fields
// cover, two or three characters more for each field, and the record number.
OutputLineBuilder::OutputLineBuilder(const FieldLayout& layout, bool numberLines)
    : fields_(layout),
      longest_(fields_.covered() + 3 * static_cast<std::size_t>(layout.fieldCount) + 32),
      numberLines_(numberLines) {}

int OutputLineBuilder::build(std::string_view recordText, std::int64_t recordNumber,
                             std::string& line) {
    return buildWith(longest_, recordNumber, line,
                     [&](ImportForm& form) { return fields_.walk(recordText, form); });
}

// Where the columns are characters of more than one byte, the fields together take at most
// the record's bytes.
int OutputLineBuilder::build(std::string_view recordText, const console::ColumnMap& columns,
                             std::int64_t recordNumber, std::string& line) {
    return buildWith(longest_ + recordText.size(), recordNumber, line,
                     [&](ImportForm& form) { return fields_.walk(recordText, columns, form); });
}

template <class Walk>
int OutputLineBuilder::buildWith(std::size_t longest, std::int64_t recordNumber, std::string& line,
                                 Walk walk) {
    line.resize(longest);
    ImportForm form{line.data()};
    const int zeroFills = walk(form);
    if (numberLines_) {
        const std::string_view number = numberText_.of(recordNumber);
        console::copyShort(form.out, number.data(), number.size());
        form.out += number.size();
    }
    line.resize(static_cast<std::size_t>(form.out - line.data()));
    return zeroFills;
}

int buildOutputLine(std::string_view recordText, const FieldLayout& layout, bool numberLines,
                    std::int64_t recordNumber, std::string& line) {
    return OutputLineBuilder(layout, numberLines).build(recordText, recordNumber, line);
}

OutputLine buildOutputLine(std::string_view recordText, const FieldLayout& layout, bool numberLines,
                           std::int64_t recordNumber) {
    OutputLine result;
    result.zeroFillCount =
        buildOutputLine(recordText, layout, numberLines, recordNumber, result.line);
    return result;
}

}  // namespace converter
