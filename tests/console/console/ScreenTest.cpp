// The screen's character, new-line, scrolling, item and zone rules.
#include <gtest/gtest.h>

#include "tests/support/TestConsole.h"

using console::After;
using testing_support::TestConsole;

TEST(Screen, EightyCharactersOnRow24ScrollOnceAndEndLineLeavesAnEmptyLine) {
    TestConsole t;
    t.con.moveCursor(24, 1);
    // The 80th character moves the cursor on at once, so row 24 scrolls up before anything else is
    // written and the text stands on row 23.
    t.con.writeItem(std::string(80, 'x'));
    EXPECT_EQ(t.con.screen().cursor(), (console::ScreenPos{24, 1}));
    EXPECT_EQ(t.row(23), std::string(80, 'x'));
    // The cursor already stands at column 1 of an empty row 24, and ending that line still
    // scrolls, which puts a blank row under the text.
    t.con.endLine();
    EXPECT_EQ(t.row(22), std::string(80, 'x'));
    EXPECT_EQ(t.row(23), "");
    EXPECT_EQ(t.con.screen().cursor(), (console::ScreenPos{24, 1}));
}

TEST(Screen, EndingALineOnRow25ScrollsRowsAboveAndKeepsRow25) {
    TestConsole t;
    t.con.moveCursor(1, 1);
    t.con.writeItem("top", After::EndLine);
    t.con.moveCursor(25, 1);
    // Row 25 takes no part in the scroll: rows 1 to 24 move up by one and the cursor lands on row
    // 24.
    t.con.writeItem("status", After::EndLine);
    EXPECT_EQ(t.row(25), "status");
    EXPECT_EQ(t.row(1), "");  // "top" scrolled off
    EXPECT_EQ(t.con.screen().cursor(), (console::ScreenPos{24, 1}));
}

TEST(Screen, ItemThatDoesNotFitStartsOnTheNextLine) {
    TestConsole t;
    t.con.moveCursor(3, 75);
    // Columns 75 to 80 leave 6 places for 12 characters, so the item moves down whole instead of
    // being split.
    t.con.writeItem("twelve chars");
    EXPECT_EQ(t.row(3), "");
    EXPECT_EQ(t.row(4), "twelve chars");
    // From column 1 a long item simply wraps at column 80.
    t.con.moveCursor(6, 1);
    t.con.writeItem(std::string(85, 'y'));
    EXPECT_EQ(t.row(7), "yyyyy");
}

TEST(Screen, ZoneAdvance) {
    struct Case {
        int from;
        int row;
        int column;
    };
    // A zone at column 71 would leave fewer than 14 columns: from 57 on a new line starts.
    const Case cases[] = {{1, 5, 15},  {15, 5, 29}, {16, 5, 29},
                          {56, 5, 57}, {57, 6, 1},  {70, 6, 1}};
    for (const auto& c : cases) {
        TestConsole t;
        t.con.moveCursor(5, c.from);
        // The empty item leaves only the zone move to be seen; from 15, itself a zone start, the
        // cursor still goes on to 29.
        t.con.writeItem("", After::Zone);
        EXPECT_EQ(t.con.screen().cursor(), (console::ScreenPos{c.row, c.column})) << c.from;
    }
}

TEST(Screen, ControlCharacters) {
    TestConsole t;
    t.con.moveCursor(2, 10);
    // "a" lands in column 10, \x1c steps right over 11, "b" takes 12, two \x1d step back to 11 and
    // "c" fills the gap. The literal is split because "b" and "c" are hex digits and would join
    // the escape before them.
    t.con.writeItem(
        "a\x1c"
        "b\x1d\x1d"
        "c\x07");
    EXPECT_EQ(t.row(2), std::string(9, ' ') + "acb");
    EXPECT_EQ(t.backend.beeps(), 1);
    t.con.writeItem("\rnext");
    EXPECT_EQ(t.row(3), "next");
    t.con.writeItem("\x0c");
    EXPECT_EQ(t.row(3), "");
    EXPECT_EQ(t.con.screen().cursor(), (console::ScreenPos{1, 1}));
}

TEST(Screen, ColoursApplyToLaterWritesAndClearUsesTheBackground) {
    TestConsole t;
    t.con.setColours(10, 0, 0);
    t.con.writeItem("A");
    t.con.setColours(7);
    t.con.writeItem("B");
    EXPECT_EQ(t.cell(1, 1).foreground, 10);
    EXPECT_EQ(t.cell(1, 2).foreground, 7);
    // An empty foreground with background 1 changes the background alone; the last cell checks
    // that the clear reaches row 25 too.
    t.con.setColours(std::nullopt, 1);
    t.con.clearScreen();
    EXPECT_EQ(t.cell(25, 80).background, 1);
}

TEST(Screen, TabToMovesByBlanksOrToTheNextLine) {
    TestConsole t;
    t.con.moveCursor(4, 1);
    t.con.writeItem("abc");
    t.con.tabTo(10);
    EXPECT_EQ(t.con.cursorColumn(), 10);
    // Column 5 lies behind the cursor at 10, so the move goes to the next row.
    t.con.tabTo(5);
    EXPECT_EQ(t.con.screen().cursor(), (console::ScreenPos{5, 5}));
}

TEST(Screen, NumberItemsCarryTheirBlanks) {
    TestConsole t;
    t.con.writeItem("Record number");
    // A positive number brings a blank before and after it, while in -12 the minus sign takes the
    // leading place.
    t.con.writeNumber(3);
    t.con.writeItem("is", After::EndLine);
    t.con.writeNumber(-12, After::EndLine);
    EXPECT_EQ(t.row(1), "Record number 3 is");
    EXPECT_EQ(t.row(2), "-12");
}

TEST(Screen, PointsMoveWithTheTextAndCharactersPaintTheirCell) {
    TestConsole t;
    t.con.setGraphicsScreen();
    t.con.plotPoint(3, 8 * 23 + 2);  // in text row 24
    t.con.plotPoint(3, 8 * 24 + 2);  // in text row 25, which never scrolls
    t.con.moveCursor(24, 1);
    t.con.endLine();
    // The scroll carries the point up one text row of 8 lines, from y 186 to 178.
    EXPECT_TRUE(t.con.screen().point(3, 8 * 22 + 2));
    EXPECT_FALSE(t.con.screen().point(3, 8 * 23 + 2));
    EXPECT_TRUE(t.con.screen().point(3, 8 * 24 + 2));
    t.con.moveCursor(25, 1);
    // Writing "x" replaces its whole cell, so the point at y 194 goes although the letter's shape
    // need not cover it.
    t.con.writeItem("x");
    EXPECT_FALSE(t.con.screen().point(3, 8 * 24 + 2));
}
