// The CSV form of a record: the fields of the import form, comma-separated as RFC 4180 has
// them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/values/ConsoleError.h"
#include "converter/CsvLine.h"
#include "converter/OutputLine.h"
#include "tests/converter/LayoutOf.h"

using namespace converter;
using testing_support::layoutOf;

namespace {

std::string csvOf(std::string record, const FieldLayout& layout, bool numbered = false,
                  int number = 1, int* zeros = nullptr) {
    // The record is a copy, since replaceQuotes changes its argument in place. It runs before
    // buildCsvLine, which is why a quote of the record comes out as an apostrophe.
    replaceQuotes(record);
    std::string line;
    const int zeroFills = buildCsvLine(record, layout, numbered, number, line);
    if (zeros) *zeros = zeroFills;
    return line;
}

TEST(CsvLine, TheFruitRecordsHoldTheFieldsOfTheImportForm) {
    // Starts are columns counted from 1, with one more entry than there are fields to mark where
    // the last one ends. Here columns 1-8 are text, 9-14 numeric, 15-17 omitted and 18-20 numeric,
    // so EXTRA from column 21 on is dropped. Fields past the end of a short record become empty
    // text or 0.
    const FieldLayout fruit = layoutOf({1, 9, 15, 18, 21}, "tnon");
    struct Case {
        std::string record;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"APPLE     12.5XYZ  7", "\"APPLE   \",12.5,7"},
        {"PE\"AR     0.00ABC", "\"PE'AR   \",0,0"},
        {"", "\"\",0,0"},
        {"PLUM    -3    QQQ  5EXTRA", "\"PLUM    \",-3,5"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        int zeros = 0;
        EXPECT_EQ(csvOf(cases[i].record, fruit, false, 0, &zeros), cases[i].line);
        std::string record = cases[i].record;
        replaceQuotes(record);
        // Both forms must count the same zero fills for a record. The empty record, for example,
        // has two, one for each numeric field.
        EXPECT_EQ(zeros, buildOutputLine(record, fruit, false, 1).zeroFillCount) << i;
    }
    // The record number follows as one more field, without quotes.
    EXPECT_EQ(csvOf("APPLE     12.5XYZ  7", fruit, true, 12), "\"APPLE   \",12.5,7,12");
}

TEST(CsvLine, FieldEdgeCases) {
    struct Case {
        const char* what;
        std::vector<int> starts;
        std::string types;
        std::string record;
        std::string line;
    };
    // Two equal starts, as in 1, 2, 2, 3, make an empty field. Numbers lose only their outer
    // blanks, and are quoted only where a comma or line feed would otherwise split them.
    const std::vector<Case> cases = {
        {"text fields side by side stay apart", {1, 3, 5}, "tt", "abcd", "\"ab\",\"cd\""},
        {"an empty text field between two", {1, 2, 2, 3}, "ttt", "ab", "\"a\",\"\",\"b\""},
        {"blanks of a text field are kept", {1, 5}, "t", " a  ", "\" a  \""},
        {"a number loses its blanks", {1, 9}, "n", "  -1.5E3", "-1.5E3"},
        {"a number keeps its own characters", {1, 7}, "n", " 12AB ", "12AB"},
        {"a blank inside a number stays", {1, 6}, "n", "12 34", "12 34"},
        {"a zero value is a lone 0", {1, 6}, "n", " 0.00", "0"},
        {"no number at all is zero", {1, 4}, "n", "N/A", "0"},
        {"a number with a comma is quoted", {1, 6}, "n", "1,234", "\"1,234\""},
        {"a line feed in a number is quoted", {1, 4}, "n", "1\n2", "\"1\n2\""},
        {"a quote of the record is an apostrophe", {1, 4}, "t", "a\"b", "\"a'b\""},
        {"bytes pass through", {1, 3}, "t", "\x82\xFF", "\"\x82\xFF\""},
        {"every field omitted", {1, 2, 3}, "oo", "ab", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(csvOf(c.record, layoutOf(c.starts, c.types)), c.line) << c.what;
    // With no field before it, the number stands alone, without a leading comma.
    EXPECT_EQ(csvOf("ab", layoutOf({1, 2, 3}, "oo"), true, 7), "7");
}

TEST(CsvLine, ANumberBeyondTheRangeRaisesOverflow) {
    std::string line;
    try {
        // Columns 1-4 hold the whole of 1E39, which is above the single-precision limit of about
        // 3.4E38. FAIL is reached only if nothing is thrown.
        buildCsvLine("1E39", layoutOf({1, 5}, "n"), false, 1, line);
        FAIL();
    } catch (const console::ConsoleError& e) {
        EXPECT_EQ(e.code(), console::err::Overflow);
    }
}

}  // namespace
