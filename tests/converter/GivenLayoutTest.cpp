// The screens started with a layout file: its fields marked on the template screen, its
// types on the field type screen, every key as it always works; and the screens with
// records selected (--skip, --where).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/encodings/Encoding.h"
#include "converter/LayoutFile.h"
#include "converter/RecordSelection.h"
#include "tests/converter/FruitDrives.h"
#include "tests/support/GoldenScreen.h"

using namespace testing_support;

namespace {

converter::LayoutFile layoutOf(const std::vector<std::string>& lines) {
    const converter::LayoutReading reading = converter::readLayoutFile(lines);
    EXPECT_EQ(reading.errorLine, 0) << reading.error;
    return reading.file;
}

// The fruit layout with names; "name" is numeric here although its text is not, to show
// that the types are the file's, not the template's.
const std::vector<std::string> kFruitLayout = {
    "column,start,length,type", "name,0,8,number", "price,8,6,number",
    "code,14,3,omit",           "qty,17,3,number",
};

// The fruit drives, a layout given, and the keys from the start.
std::string runWithLayout(SliceupHarness& t, const std::vector<std::string>& layout,
                          const std::string& keys) {
    writeFruitDrives(t.dir);
    t.options.givenLayout = layoutOf(layout);
    EXPECT_FALSE(t.run(kToFruitTemplate + keys));
    return t.row(3);
}

TEST(GivenLayout, TheTemplateScreenShowsItsFieldsMarked) {
    SliceupHarness t;
    EXPECT_EQ(runWithLayout(t, kFruitLayout, ""), "aaaaaaaabbbbbbcccddd");
    EXPECT_TRUE(screenShows(t.con.screen(), R"(
                   Press the HOME key for help...
Record number 1 is serving as your template:
aaaaaaaabbbbbbcccddd



Here are the first 5 records from A:FRUIT.TXT

APPLE     12.5XYZ  7
PE"AR     0.00ABC

PLUM    -3    QQQ  5
FIG     3     ABC  2











Input file: A:FRUIT.TXT            <SLICEUP>        Output file: B:FRUIT.PRN
)"));
    EXPECT_EQ(t.con.screen().cursor(), (console::ScreenPos{3, 21}));
}

TEST(GivenLayout, TheFieldTypesAreTheFilesNotClassifiedAgain) {
    SliceupHarness t;
    runWithLayout(t, kFruitLayout, "<Enter>");
    EXPECT_TRUE(screenShows(t.con.screen(), R"(
Here is the record layout so far.  Now specify for each field whether it should
be considered NUMERIC (BRIGHT), TEXT (DULL), or OMITTED entirely.  Each option
can be toggled on and off.  Press the HOME key for help...

a  0          APPLE
b  12.5         12.5
c  0          * Omit *
d  7            7

  Press ENTER when you're done or press ESC to redefine field layout.














Input file: A:FRUIT.TXT            <SLICEUP>        Output file: B:FRUIT.PRN
)"));
    EXPECT_EQ(t.colourAt(5, 1), 10) << "name is numeric, as the file says";
    EXPECT_EQ(t.colourAt(7, 1), 7);
}

TEST(GivenLayout, EveryKeyWorksAsAlways) {
    struct Case {
        const char* keys;
        const char* markerLine;
    };
    const Case cases[] = {
        // Left takes back the last column of the field being marked.
        {"<Left>", "aaaaaaaabbbbbbcccdd7"},
        // Grey- reopens the field before it with no column.
        {"-", "aaaaaaaabbbbbbXYZ  7"},
        {"-+", "aaaaaaaabbbbbbdYZ  7"},
        // End, another template and help start from nothing, as they always do.
        {"<End>", "APPLE     12.5XYZ  7"},
        {"<PgDn>", "PE\"AR     0.00ABC^^^"},
        {"<PgDn><PgUp>", "APPLE     12.5XYZ  7"},
    };
    for (const Case& c : cases) {
        SliceupHarness t;
        EXPECT_EQ(runWithLayout(t, kFruitLayout, c.keys), c.markerLine) << c.keys;
    }
}

TEST(GivenLayout, ChangedFieldsAreClassifiedAndTheSavedLayoutKeepsTheRest) {
    // The last field cut down to its first column and a new one after it: both are
    // classified from the template; the others keep their names and types.
    const std::string keys = "<Left><Left>+<Enter>";
    SliceupHarness t;
    runWithLayout(t, kFruitLayout, keys);
    EXPECT_EQ(t.row(8), "d  0");
    EXPECT_EQ(t.colourAt(8, 1), 7);
    EXPECT_EQ(t.row(9), "e  7           7");
    EXPECT_EQ(t.colourAt(9, 1), 10);
    SliceupHarness saved;
    saved.options.saveLayoutTo = (saved.dir.path() / "saved.csv").string();
    writeFruitDrives(saved.dir);
    saved.options.givenLayout = layoutOf(kFruitLayout);
    EXPECT_TRUE(saved.run(kToFruitTemplate + keys + "<Enter>ny"));
    EXPECT_EQ(saved.dir.read("saved.csv"),
              "column,start,length,type\nname,0,8,number\nprice,8,6,number\ncode,14,3,omit\n"
              "d,17,1,text\ne,18,2,number\n");
}

TEST(GivenLayout, ALayoutWiderThanTheSamplesIsMarkedAsFarAsTheyReach) {
    SliceupHarness t;
    const std::vector<std::string> wide = {"column,start,length,type", "a,0,5,text", "b,5,10,text",
                                           "c,15,10,number", "d,25,5,number"};
    EXPECT_EQ(runWithLayout(t, wide, ""), "aaaaabbbbbbbbbbccccc");
    // The field cut short keeps its type; the one past the samples is gone.
    SliceupHarness types;
    runWithLayout(types, wide, "<Enter>");
    EXPECT_EQ(types.row(7), "c  0          YZ  7");
    EXPECT_EQ(types.colourAt(7, 1), 10);
    EXPECT_EQ(types.row(9),
              "  Press ENTER when you're done or press ESC to redefine field layout.");
}

}  // namespace

namespace {

TEST(RecordSelection, TheScreensTakeOnlyTheSelectedRecords) {
    SliceupHarness t;
    t.dir.write("A/TYPES.TXT", "BATCH OF 3\r\nD APPLE   12\r\nX OTHER   99\r\nD PEAR     7\r\n");
    t.dir.makeListableDrive('B');
    t.options.givenLayout =
        layoutOf({"column,start,length,type", "code,0,2,text", "name,2,8,text", "qty,10,2,number"});
    t.options.selection.skip = 1;
    t.options.selection.where.push_back(
        converter::fieldTest(t.options.givenLayout->layout, "code=D"));
    EXPECT_FALSE(t.run("atypes.txt<Enter>bout.prn<Enter>"));
    EXPECT_EQ(t.row(7), "Only 2 records were found in A:TYPES.TXT?  IS THIS THE RIGHT FILE?");
    EXPECT_EQ(t.row(9), "D APPLE   12");
    EXPECT_EQ(t.row(10), "D PEAR     7");
    // Converted with numbering: the records are numbered as they stand after the skipped
    // line, the left-out one counted.
    SliceupHarness all;
    all.dir.write("A/TYPES.TXT", t.dir.read("A/TYPES.TXT"));
    all.dir.makeListableDrive('B');
    all.options = t.options;
    EXPECT_FALSE(all.run("atypes.txt<Enter>bout.prn<Enter><Enter><Enter>y"));
    EXPECT_EQ(all.dir.read("B/OUT.PRN"),
              "\"D \"\"APPLE   \" 12   1\r\n\"D \"\"PEAR    \"  7   3\r\n\x1a");
    EXPECT_EQ(all.row(10), "All done. B:OUT.PRN contains 2 lines.  Now use the LOTUS File Import");
    EXPECT_EQ(all.row(13), " 1 records were left out by --where.");
}

TEST(RecordSelection, FieldTests) {
    const converter::FieldLayout layout =
        layoutOf({"column,start,length", "Code,0,2", "name,2,8"}).layout;
    converter::RecordSelection selection;
    selection.where.push_back(converter::fieldTest(layout, "code= D "));
    selection.where.push_back(converter::fieldTest(layout, "NAME=PE\"AR"));
    const console::Encoding cp437;
    EXPECT_TRUE(converter::isSelected(selection, " D  PE\"AR   ", cp437));
    EXPECT_FALSE(converter::isSelected(selection, " D  PEAR", cp437));
    EXPECT_FALSE(converter::isSelected(selection, "DD  PE\"AR", cp437));
    EXPECT_TRUE(converter::isSelected({}, "anything", cp437));
    // An empty TEXT takes the records whose field is blank or beyond their end.
    converter::RecordSelection blank;
    blank.where.push_back(converter::fieldTest(layout, "name="));
    EXPECT_TRUE(converter::isSelected(blank, "D", cp437));
    EXPECT_FALSE(converter::isSelected(blank, "D X", cp437));
    // Columns are characters of the input's encoding.
    const converter::FieldLayout six =
        layoutOf({"column,start,length", "code,0,2", "name,2,6"}).layout;
    converter::RecordSelection city;
    city.where.push_back(converter::fieldTest(six, "name=Z\xC3\xBCrich"));
    EXPECT_TRUE(
        converter::isSelected(city, "D Z\xC3\xBCrich 12", console::Encoding::named("utf-8")));
    EXPECT_FALSE(converter::isSelected(city, "D Z\xC3\xBCrich 12", cp437));
    const auto refusal = [&](const char* where) {
        try {
            converter::fieldTest(layout, where);
        } catch (const converter::SelectionRefused& refused) {
            return std::string(refused.what());
        }
        return std::string();
    };
    EXPECT_EQ(refusal("size=1"),
              "--where size=1: the layout has no column named size (its columns: Code, name)");
    EXPECT_EQ(refusal("=1"), "--where needs NAME=TEXT, not '=1'");
    EXPECT_EQ(refusal("code"), "--where needs NAME=TEXT, not 'code'");
}

}  // namespace
