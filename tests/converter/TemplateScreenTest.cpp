// The template screen: the samples, the choice of the template and the marking editor.
#include <gtest/gtest.h>

#include "converter/TemplateScreen.h"
#include "tests/converter/FruitDrives.h"
#include "tests/support/GoldenScreen.h"

using namespace testing_support;

namespace {

std::string templateScreenAfter(SliceupHarness& t, const std::string& keys) {
    writeFruitDrives(t.dir);
    EXPECT_FALSE(t.run(kToFruitTemplate + keys));
    return t.row(3);
}

}  // namespace

TEST(TemplateScreen, TheScreen) {
    SliceupHarness t;
    templateScreenAfter(t, "");
    EXPECT_TRUE(screenShows(t.con.screen(), R"(
                   Press the HOME key for help...
Record number 1 is serving as your template:
APPLE     12.5XYZ  7



Here are the first 5 records from A:FRUIT.TXT

APPLE     12.5XYZ  7
PE"AR     0.00ABC

PLUM    -3    QQQ  5
FIG     3     ABC  2











Input file: A:FRUIT.TXT            <SLICEUP>        Output file: B:FRUIT.PRN
)"));
    // The template and the marker line are bright, the other samples dull.
    EXPECT_EQ(t.colourAt(9, 1), 10);
    EXPECT_EQ(t.colourAt(10, 1), 7);
    EXPECT_EQ(t.colourAt(3, 1), 10);
    EXPECT_EQ(t.colourAt(2, 1), 7);
    EXPECT_EQ(t.backend.beeps(), 0);
    EXPECT_EQ(t.con.screen().cursor(), (console::ScreenPos{3, 21}));
}

TEST(TemplateScreen, FewerThanFiveRecordsAreQuestionedWithABeepEachTime) {
    SliceupHarness t;
    t.dir.write("A/THREE.TXT", "ABC\r\nDEFGH\r\nI\r\n");
    t.dir.makeListableDrive('B');
    EXPECT_FALSE(t.run("athree.txt<Enter>b<Enter><PgDn>"));
    EXPECT_EQ(t.row(7), "Only 3 records were found in A:THREE.TXT?  IS THIS THE RIGHT FILE?");
    EXPECT_EQ(t.row(3), "DEFGH");
    EXPECT_EQ(t.backend.beeps(), 2);
    SliceupHarness one;
    one.dir.write("A/ONE.TXT", "ABC\r\n");
    one.dir.makeListableDrive('B');
    EXPECT_FALSE(one.run("aone.txt<Enter>b<Enter>"));
    EXPECT_EQ(one.row(7), "Only 1 records were found in A:ONE.TXT?  IS THIS THE RIGHT FILE?");
}

TEST(TemplateScreen, Marking) {
    struct Case {
        const char* keys;
        const char* markerLine;
        const char* row6;
    };
    const Case cases[] = {
        {"<Right><Right><Right>", "aaaLE     12.5XYZ  7", ""},
        // The M key (Caps Lock on) acts as Right.
        {"mm", "aaPLE     12.5XYZ  7", ""},
        // Grey+ accepts "aaa", and the new field at once holds its first column.
        {"<Right><Right><Right>+", "aaabE     12.5XYZ  7", "APP"},
        // Left can never take back the first column of the field being marked.
        {"<Right><Right><Right>+<Left>", "aaabE     12.5XYZ  7", "APP"},
        {"<Right><Right><Right>+<Right><Right><Left>", "aaabb     12.5XYZ  7", "APP"},
        {"<Right><Right>-", "aaPLE     12.5XYZ  7", ""},  // Grey- on field a: nothing
        // Grey- reopens field a with no column; Grey+ then leaves it empty.
        {"<Right><Right><Right>+<Right>-", "APPLE     12.5XYZ  7", "APP"},
        {"<Right><Right><Right>+<Right>-+", "bPPLE     12.5XYZ  7", ""},
        {"+", "bPPLE     12.5XYZ  7", ""},
        // Grey- while c is marked reopens b with no column: b's and c's columns show
        // the template again; row 6 keeps the last accepted field.
        {"<Right>+<Right>+<Right>-", "aPPLE     12.5XYZ  7", "PP"},
        {"<Right>+<Right>+<Right>--", "APPLE     12.5XYZ  7", "PP"},
        // Grey+ at the last column does nothing.
        {"<Right*20>+", "aaaaaaaaaaaaaaaaaaaa", ""},
        // PgUp on the first sample changes nothing.
        {"<Right><PgUp>", "aPPLE     12.5XYZ  7", ""},
        // End draws the screen afresh, with nothing marked.
        {"<Right>+<Right><End>", "APPLE     12.5XYZ  7", ""},
        {"<Right>o", "APPLE     12.5XYZ  7", ""},
        // Keys are told by their code alone: K is Left, Alt+X (scan code 45) is Grey-.
        {"<Right><Right>k", "aPPLE     12.5XYZ  7", ""},
        {"<Right><Right><Right>+<Right><Alt+X>", "APPLE     12.5XYZ  7", "APP"},
    };
    for (const Case& c : cases) {
        SliceupHarness t;
        EXPECT_EQ(templateScreenAfter(t, c.keys), c.markerLine) << c.keys;
        EXPECT_EQ(t.row(6), c.row6) << c.keys;
        EXPECT_EQ(t.colourAt(3, 1), 10) << c.keys;
    }
}

TEST(TemplateScreen, ChoosingTheTemplate) {
    SliceupHarness t;
    EXPECT_EQ(templateScreenAfter(t, "<Right><PgDn>"), "PE\"AR     0.00ABC^^^");
    EXPECT_EQ(t.row(2), "Record number 2 is serving as your template:");
    EXPECT_EQ(t.colourAt(9, 1), 7);
    EXPECT_EQ(t.colourAt(10, 1), 10);
    // An empty template shows only "^"; the Q key acts as PgDn.
    SliceupHarness empty;
    EXPECT_EQ(templateScreenAfter(empty, "<PgDn>q"), "^^^^^^^^^^^^^^^^^^^^");
    // PgDn stops at the last sample, PgUp (or I) goes back.
    SliceupHarness last;
    EXPECT_EQ(templateScreenAfter(last, "<PgDn><PgDn><PgDn><PgDn><PgDn><PgDn>"),
              "FIG     3     ABC  2");
    EXPECT_EQ(last.row(2), "Record number 5 is serving as your template:");
    SliceupHarness back;
    EXPECT_EQ(templateScreenAfter(back, "<PgDn><PgDn><PgUp>i"), "APPLE     12.5XYZ  7");
}

TEST(TemplateScreen, HelpScreenTwo) {
    SliceupHarness t;
    templateScreenAfter(t, "<Right>g");
    EXPECT_TRUE(screenShows(t.con.screen(), R"(



SELECT A SAMPLE RECORD AND SECTION IT INTO FIELDS:  Use the following cursor
control keys to select a representative record to serve as a template and then
divide the template into fields.  Each field you specify will become a separate
column when you load the file into Lotus 1-2-3.

A line of '^^^' characters means the record selected is blank; press PgDn to
select another.

 HOME   -- Redisplay this help screen
 ESC    -- Return to the output file selection screen
 RIGHT> -- Include this character in the current field
 <LEFT  -- Back space one character
 PgDn   -- Select the next record as a template
 PgUp   -- Select the previous record as a template
 END    -- Restart the template marking screen
 Grey+  -- Accept the current field and start the next field
 Grey-  -- Back up to the start of the previous field
 RETURN -- ALL DONE.  Proceed to the text/numeric selection screen

Press a key to continue...

Input file: A:FRUIT.TXT            <SLICEUP>        Output file: B:FRUIT.PRN
)"));
    // After a key: the template screen afresh, the marking lost.
    SliceupHarness after;
    EXPECT_EQ(templateScreenAfter(after, "<Right><Home>x"), "APPLE     12.5XYZ  7");
}

TEST(TemplateScreen, EscGoesBackToTheOutputScreen) {
    SliceupHarness t;
    templateScreenAfter(t, "<Right><Esc>");
    EXPECT_EQ(t.row(3), "         Which disk (A-D) gets your OUTPUT file?");
}

TEST(TemplateScreen, ClassifyingTheFields) {
    // Fields of 5 columns, the last one empty in the template.
    converter::FieldLayout layout;
    layout.fieldCount = 8;
    for (int k = 0; k <= 8; ++k)
        layout.fieldStart[k] = 1 + 5 * k;
    classifyFields(layout, "0.00 1.5  12AB 00123-4.5      000  ");
    const bool expected[] = {false, true, true, true, true, false, false, false};
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(layout.isNumeric[k], expected[k - 1]) << "field " << k;
    for (int k = 1; k <= 8; ++k)
        EXPECT_FALSE(layout.isOmitted[k]);
}

TEST(TemplateScreen, FinishingMarking) {
    // Enter before any key: one field over the whole width; a Right past the last column
    // finishes as Enter does.
    for (const char* keys : {"<Enter>", "<Right*21>"}) {
        SliceupHarness t;
        templateScreenAfter(t, keys);
        EXPECT_EQ(t.row(5), "a  0          APPLE     12.5XYZ  7") << keys;
        EXPECT_EQ(t.row(6), "") << keys;
    }
}

TEST(TemplateScreen, ATemplateNumberBeyondTheRange) {
    SliceupHarness t;
    t.dir.write("A/BIG.TXT", "1E39 X\r\n");
    t.dir.makeListableDrive('B');
    EXPECT_FALSE(t.run("abig.txt<Enter>b<Enter><Right*4>+<Enter>"));
    EXPECT_EQ(t.row(20), "");
    EXPECT_EQ(t.row(21), "  (For reference, error 6 occurred in line 450 of the source program.)");
}

TEST(TemplateScreen, AWideTemplateRunsOverTheRowsBelow) {
    SliceupHarness t;
    const std::string wide(100, 'W');
    t.dir.write("A/WIDE.TXT", "AB" + wide.substr(2) + "\r\nSHORT\r\n");
    t.dir.makeListableDrive('B');
    EXPECT_FALSE(t.run("awide.txt<Enter>b<Enter><Right><Right>+"));
    // The marker line goes on in row 4; the 100 blanks written before the accepted field
    // blank row 6 and the first 20 columns of the count line in row 7.
    EXPECT_EQ(t.row(3), "aab" + wide.substr(3, 77));
    EXPECT_EQ(t.row(4), wide.substr(0, 20));
    EXPECT_EQ(t.row(6), "AB");
    EXPECT_EQ(t.row(7), std::string(20, ' ') + "found in A:WIDE.TXT?  IS THIS THE RIGHT FILE?");
    EXPECT_EQ(t.colourAt(6, 1), 10);
}
