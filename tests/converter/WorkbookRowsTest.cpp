// The workbook form of a record: every field a cell of its type, the value the CSV form
// writes, and the columns of the header. What a spreadsheet reads from the file is checked
// with a real one, in tests/cli.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "converter/CsvLine.h"
#include "converter/WorkbookRows.h"
#include "tests/converter/LayoutOf.h"

using namespace converter;
using testing_support::layoutOf;

namespace {

// The cells written, one text per cell: "column:t:text" or "column:n:value", "|" ending a row.
struct CellLog : console::CellRows {
    std::vector<std::string> cells;
    void text(int column, std::string_view utf8) override {
        cells.push_back(std::to_string(column) + ":t:" + std::string(utf8));
    }
    void number(int column, double value) override {
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", value);
        cells.push_back(std::to_string(column) + ":n:" + text);
    }
    void endRow() override { cells.push_back("|"); }
};

std::vector<std::string> cellsOf(const std::string& record, const FieldLayout& layout,
                                 bool numbered = false, bool keepBlanks = false,
                                 int* zeros = nullptr) {
    CellLog log;
    WorkbookRows rows(layout, numbered, keepBlanks, console::Encoding(), log);
    console::ColumnMap bytes;
    bytes.setBytes(record.size());
    const int zeroFills = rows.write(record, bytes, 12);
    if (zeros) *zeros = zeroFills;
    return log.cells;
}

using Cells = std::vector<std::string>;

TEST(WorkbookRows, EveryFieldACellOfItsType) {
    // name 1-6 text, code 7-14 text, amount 15-22 numeric, omitted 23-24, exp 25-30 numeric.
    const FieldLayout layout = layoutOf({1, 7, 15, 23, 25, 31}, "ttnon");
    struct Case {
        std::string record;
        Cells cells;
    };
    // The fields of a record, each padded with blanks to its width.
    auto record = [](std::string name, std::string code, std::string amount, std::string exp) {
        name.resize(6, ' ');
        code.resize(8, ' ');
        amount.insert(0, 8 - amount.size(), ' ');
        exp.resize(6, ' ');
        return name + code + amount + "XX" + exp;
    };
    const std::vector<Case> cases = {
        {record("ALPHA", "00123", "-12.5", "1E3"),
         {"0:t:ALPHA", "1:t:00123", "2:n:-12.5", "3:n:1000", "4:n:12", "|"}},
        {record("\x82t\x84", "03-12-84", "1,234", "1D3"),
         {"0:t:\xC3\xA9t\xC3\xA4", "1:t:03-12-84", "2:n:1234", "3:n:1000", "4:n:12", "|"}},
        {record("=A1", "\"Q\"", "&H1F", " .5"),
         {"0:t:=A1", "1:t:\"Q\"", "2:n:31", "3:n:0.5", "4:n:12", "|"}},
        {record("B", "", "12AB", "0.00"), {"0:t:B", "2:t:12AB", "3:n:0", "4:n:12", "|"}},
        {"", {"2:n:0", "3:n:0", "4:n:12", "|"}},
    };
    for (const auto& c : cases) {
        int zeros = 0;
        EXPECT_EQ(cellsOf(c.record, layout, true, false, &zeros), c.cells) << c.record;
        // The same fields are zero as in the CSV form.
        std::string line;
        EXPECT_EQ(zeros, buildCsvLine(c.record, layout, true, 12, line)) << c.record;
    }
    EXPECT_EQ(cellsOf("  a  ", layoutOf({1, 6}, "t"), false, true), (Cells{"0:t:  a  ", "|"}));
}

TEST(WorkbookRows, TheColumnsAreNamedAndAsWideAsTheirFields) {
    FieldLayout layout = layoutOf({1, 3, 5, 25}, "tot");
    layout.name[3] = "description";
    const auto columns = workbookColumns(layout, true);
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[0].name, "a");
    EXPECT_EQ(columns[0].width, 3);  // two columns, one more to keep the next cell off
    EXPECT_EQ(columns[1].name, "description");
    EXPECT_EQ(columns[1].width, 21);
    EXPECT_EQ(columns[2].name, "record");
}

}  // namespace
