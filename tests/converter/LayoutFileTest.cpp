// Layout files: the schema a finished layout is saved as, read back; the common three-column
// form; and the files that do not make a layout, refused with their line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converter/LayoutFile.h"
#include "tests/converter/LayoutOf.h"

using namespace converter;
using testing_support::layoutOf;

namespace {

using Lines = std::vector<std::string>;

void expectSameLayout(const FieldLayout& a, const FieldLayout& b) {
    ASSERT_EQ(a.fieldCount, b.fieldCount);
    for (int k = 0; k <= a.fieldCount; ++k)
        EXPECT_EQ(a.fieldStart[k], b.fieldStart[k]) << "start of " << k;
    for (int k = 1; k <= a.fieldCount; ++k) {
        EXPECT_EQ(a.isOmitted[k], b.isOmitted[k]) << "field " << k;
        if (!a.isOmitted[k]) {
            EXPECT_EQ(a.isNumeric[k], b.isNumeric[k]) << "field " << k;
        }
    }
}

TEST(LayoutFile, ASavedLayoutReadsBackAsItWas) {
    // The demo layout: name, size, date, description; an empty field; an omitted one.
    const FieldLayout layout = layoutOf({1, 13, 21, 21, 33, 40, 76}, "tntnot");
    const Lines lines = layoutFileLines(layout, true);
    EXPECT_EQ(lines, (Lines{"column,start,length,type", "a,0,12,text", "b,12,8,number",
                            "c,20,0,text", "d,20,12,number", "e,32,7,omit", "f,39,36,text",
                            "record,75,0,record-number"}));
    const LayoutReading reading = readLayoutFile(lines);
    ASSERT_EQ(reading.errorLine, 0) << reading.error;
    expectSameLayout(reading.file.layout, layout);
    EXPECT_TRUE(reading.file.numberLines);
    EXPECT_EQ(reading.file.typesFromFirstRecord, 0u);
    const LayoutReading unnumbered = readLayoutFile(layoutFileLines(layout, false));
    EXPECT_FALSE(unnumbered.file.numberLines);
}

// Columns in any order, names of any kind, a Windows line's byte order mark and blank
// lines: the fields without a type are classified on the first record, and the columns
// left between two fields (and before the first) are omitted fields of their own.
TEST(LayoutFile, TheCommonThreeColumnForm) {
    const LayoutReading reading = readLayoutFile(
        {"\xEF\xBB\xBFStart, Length ,column", "2,10,\"first, name\"", "", "12,3,age", "20,5,zip"});
    ASSERT_EQ(reading.errorLine, 0) << reading.error;
    expectSameLayout(reading.file.layout, layoutOf({1, 3, 13, 16, 21, 26}, "ottot"));
    EXPECT_EQ(reading.file.typesFromFirstRecord, (1u << 2) | (1u << 3) | (1u << 5));
    EXPECT_FALSE(reading.file.numberLines);
    FieldLayout layout = reading.file.layout;
    classifyFromFirstRecord(layout, reading.file.typesFromFirstRecord, "  ANN SMITH 42     00000");
    EXPECT_FALSE(layout.isNumeric[2]);
    EXPECT_TRUE(layout.isNumeric[3]);
    EXPECT_FALSE(layout.isNumeric[5]) << "00000 has the value 0, as on the screen";
    // A type given is kept; an empty one is classified.
    const LayoutReading mixed =
        readLayoutFile({"column,start,length,type", "a,0,2,text", "b,2,2,"});
    ASSERT_EQ(mixed.errorLine, 0) << mixed.error;
    EXPECT_EQ(mixed.file.typesFromFirstRecord, 1u << 2);
    FieldLayout typed = mixed.file.layout;
    classifyFromFirstRecord(typed, mixed.file.typesFromFirstRecord, "1234");
    EXPECT_FALSE(typed.isNumeric[1]) << "the text field keeps its type";
    EXPECT_TRUE(typed.isNumeric[2]);
}

TEST(LayoutFile, TheLimitsOfALayout) {
    Lines widest{"column,start,length,type"};
    for (int k = 0; k < 26; ++k)
        widest.push_back("f," + std::to_string(k * 9) + ",9,text");
    widest.back() = "z,225,30,number";
    const LayoutReading reading = readLayoutFile(widest);
    ASSERT_EQ(reading.errorLine, 0) << reading.error;
    EXPECT_EQ(reading.file.layout.fieldCount, 26);
    EXPECT_EQ(reading.file.layout.fieldStart[26], 256);
}

TEST(LayoutFile, MalformedFilesAreRefusedWithTheirLine) {
    struct Case {
        Lines lines;
        int line;
        std::string says;
    };
    Lines tooMany{"column,start,length"};
    for (int k = 0; k < 14; ++k)
        tooMany.push_back("f," + std::to_string(2 * k + 1) + ",1");  // a gap before each
    const std::vector<Case> cases = {
        {{}, 1, "empty"},
        {{"", "  "}, 2, "empty"},
        {{"column,start,length"}, 1, "no field"},
        {{"a,0,12"}, 1, "unknown column \"a\""},
        {{"column,start"}, 1, "no column \"length\""},
        {{"column,start,length,start"}, 1, "\"start\" twice"},
        {{"column,start,length", "a,0"}, 2, "2 values, the header 3"},
        {{"column,start,length", "a"}, 2, "the row has 1 value, the header 3"},
        {{"column,start,length", "a,x,3"}, 2, "start \"x\" is not a whole number"},
        {{"column,start,length", "a,0,-3"}, 2, "length \"-3\""},
        {{"column,start,length", "a,0,12", "b,10,5"}, 3, "inside the field before it"},
        {{"column,start,length", "a,250,6"}, 2, "past the 255 columns"},
        {{"column,start,length", "a,0,256"}, 2, "past the 255 columns"},
        {{"column,start,length", "a,0,3", "b,3,0"}, 3, "at least one column"},
        {{"column,start,length,type", "a,0,3,date"}, 2, "the type \"date\""},
        {{"column,start,length,type", "a,0,3,text", "n,3,0,record-number", "b,3,2,text"},
         4,
         "must be the last row"},
        {{"column,start,length,type", "a,0,3,text", "n,5,0,record-number"}, 3, "at 3"},
        {{"column,start,length,type", "a,0,3,text", "n,3,1,record-number"}, 3, "length 0"},
        {{"column,start,length", "\"a,0,3"}, 2, "no closing quote"},
        {{"column,start,length", "\"a\"b,0,3"}, 2, "follows the closing quote"},
        {{"column,start,length", "a,0,3", std::string(300, 'x')}, 3, "too long"},
        {{"start,length,column", "0,3," + std::string(65, 'n')}, 2, "longer than 64 characters"},
        {tooMany, 15, "more than 26 fields"},
    };
    for (const auto& c : cases) {
        const LayoutReading reading = readLayoutFile(c.lines);
        EXPECT_EQ(reading.errorLine, c.line) << c.says;
        EXPECT_NE(reading.error.find(c.says), std::string::npos)
            << "'" << reading.error << "' does not say " << c.says;
    }
}

// An endless stream (`yes | sliceup --layout - ...`) is judged as it comes: the reading stops
// at the first line past what a layout holds, or where the file passes 64 KiB.
TEST(LayoutFile, AnEndlessStreamStopsAtOnce) {
    struct Case {
        const char* what;
        Lines head;        // the lines before the endless ones
        std::string line;  // given for ever after them
        int stopsAt;
        std::string says;
    };
    Lines full{"column,start,length,type"};
    for (int k = 0; k < 26; ++k)
        full.push_back("f," + std::to_string(k) + ",1,text");
    full.push_back("n,26,0,record-number");
    const Case cases[] = {
        {"a header that is none", {}, "y", 1, "unknown column \"y\""},
        {"rows in the same place", {"column,start,length"}, "a,0,1", 3, "inside the field"},
        {"rows past the record number", full, "z,27,1,text", 29, "must be the last row"},
        {"blank lines", {}, "", 65537, "past 64 KiB"},
    };
    for (const auto& c : cases) {
        std::size_t taken = 0;
        const LayoutReading reading = readLayoutFile([&](std::string& line) {
            line = taken < c.head.size() ? c.head[taken] : c.line;
            ++taken;
            return true;
        });
        EXPECT_EQ(reading.errorLine, c.stopsAt) << c.what;
        EXPECT_EQ(taken, static_cast<std::size_t>(c.stopsAt)) << c.what << ": read on";
        EXPECT_NE(reading.error.find(c.says), std::string::npos) << c.what << ": " << reading.error;
    }
}

}  // namespace
