// Which records of the input a run converts: the lines --skip leaves out at its start, and
// the tests --where sets on the text of a field, which every converted record passes (a file
// of header, detail and trailer records converts one record type a run).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/Console.h"
#include "console/encodings/ColumnMap.h"
#include "console/encodings/Encoding.h"
#include "converter/FieldLayout.h"

namespace converter {

// A test on the columns of one field: the field holds `text`, blanks around it aside.
struct FieldTest {
    int start = 1;  // the field's first column, counted from 1
    int count = 0;  // its columns
    std::string text;
};

struct RecordSelection {
    std::int64_t skip = 0;  // lines, as the records are read: a line of 300 characters is two
    std::vector<FieldTest> where;
};

// A --where that does not fit the layout; what() says why.
struct SelectionRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// NAME=TEXT as a test on the field of `layout` that goes by NAME, in either case.
FieldTest fieldTest(const FieldLayout& layout, std::string_view where);

// Whether a record, as read from the input (its quotes not yet replaced) and its columns
// mapped, passes every test.
bool passesTests(const RecordSelection& selection, std::string_view record,
                 const console::ColumnMap& columns);
// The same, told at once where there is no test: every record asks.
inline bool isSelected(const RecordSelection& selection, std::string_view record,
                       const console::ColumnMap& columns) {
    return selection.where.empty() || passesTests(selection, record, columns);
}
// The same for a record whose columns are not mapped yet: they are the characters of
// `encoding` as far as it has characters for its bytes.
bool isSelected(const RecordSelection& selection, std::string_view record,
                const console::Encoding& encoding);

// Reads past the first `count` lines of input file `number`, or all of them when it has
// fewer.
void skipLines(console::Console& con, int number, std::int64_t count);

}  // namespace converter
