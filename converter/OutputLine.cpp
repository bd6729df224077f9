// Writing the fields of a record in the import format.
#include "converter/OutputLine.h"

#include <cstring>

#include "console/screen/ByteScan.h"
#include "console/screen/ShortRuns.h"

namespace converter {

int replaceQuotes(std::string& text) {
    return console::replaceByte(reinterpret_cast<unsigned char*>(text.data()), text.size(), '"',
                                '\'');
}

// Every record passes here: sixteen characters are looked at at once.
int countQuotes(std::string_view text) {
    return console::countByte(reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                              '"');
}

namespace {

// A field's characters, its quotes made apostrophes on the way.
[[gnu::always_inline]] inline char* putReplacingQuotes(char* out, const FieldText& field) {
    console::copyReplacing(reinterpret_cast<unsigned char*>(out),
                           reinterpret_cast<const unsigned char*>(field.data()), field.count, '"',
                           '\'');
    return out + field.count;
}

// The import form of each field, put together in place from the record as read. The zero
// test looks at that record too: a double quote ends a number as the apostrophe it becomes
// does.
struct ImportForm {
    char* out;

    [[gnu::always_inline]] void text(std::size_t, const FieldText& field) {
        *out++ = '"';
        out = putReplacingQuotes(out, field);
        *out++ = '"';
    }
    // A number keeps its own characters, blanks and all, not its value.
    [[gnu::always_inline]] void number(std::size_t, const FieldText& field) {
        *out++ = ' ';
        out = putReplacingQuotes(out, field);
        *out++ = ' ';
    }
    // Digits, blanks and a point: no quote to replace.
    [[gnu::always_inline]] void plainNumber(std::size_t, const FieldText& field, PlainNumber) {
        *out++ = ' ';
        console::copyShort(out, field.data(), field.count);
        out += field.count;
        *out++ = ' ';
    }
    // A zero (or no number at all) becomes a lone 0, so the columns stay in line.
    [[gnu::always_inline]] void zero(std::size_t) {
        std::memcpy(out, " 0 ", 3);
        out += 3;
    }
};

}  // namespace

// The line is put together in place: its length is bounded by the columns the fields
// cover, two or three characters more for each field, and the record number.
OutputLineBuilder::OutputLineBuilder(const FieldLayout& layout, bool numberLines)
    : fields_(layout),
      longest_(fields_.covered() + 3 * static_cast<std::size_t>(layout.fieldCount) + kNumberRoom),
      numberLines_(numberLines) {}

int OutputLineBuilder::build(std::string_view recordText, std::int64_t recordNumber,
                             std::string& line) {
    return buildInto(*this, recordText, recordNumber, line);
}

int OutputLineBuilder::build(std::string_view recordText, const console::ColumnMap& columns,
                             std::int64_t recordNumber, std::string& line) {
    return buildInto(*this, recordText, columns, recordNumber, line);
}

// Where the columns are characters of more than one byte, the fields together take at most
// the record's bytes.
BuiltLine OutputLineBuilder::put(std::string_view recordText, const console::ColumnMap& columns,
                                 std::int64_t recordNumber, char* out) {
    const auto walked = fields_.walk(recordText, columns, ImportForm{out});
    char* const end = walked.form.out;
    return {numberLines_ ? numberText_.put(recordNumber, end, true) : end, walked.zeros,
            static_cast<int>(walked.wideBytes)};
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
