// The screen's character, new-line, scrolling, item and zone rules.
#include <gtest/gtest.h>

#include <random>

#include "tests/support/TestConsole.h"

using console::After;
using testing_support::TestConsole;

TEST(Screen, EightyCharactersOnRow24ScrollOnceAndEndLineLeavesAnEmptyLine) {
    TestConsole t;
    t.con.moveCursor(24, 1);
    t.con.writeItem(std::string(80, 'x'));
    EXPECT_EQ(t.con.screen().cursor(), (console::ScreenPos{24, 1}));
    EXPECT_EQ(t.row(23), std::string(80, 'x'));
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
    t.con.writeItem("status", After::EndLine);
    EXPECT_EQ(t.row(25), "status");
    EXPECT_EQ(t.row(1), "");  // "top" scrolled off
    EXPECT_EQ(t.con.screen().cursor(), (console::ScreenPos{24, 1}));
}

TEST(Screen, ItemThatDoesNotFitStartsOnTheNextLine) {
    TestConsole t;
    t.con.moveCursor(3, 75);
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
        t.con.writeItem("", After::Zone);
        EXPECT_EQ(t.con.screen().cursor(), (console::ScreenPos{c.row, c.column})) << c.from;
    }
}

TEST(Screen, ControlCharacters) {
    TestConsole t;
    t.con.moveCursor(2, 10);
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
    t.con.tabTo(5);
    EXPECT_EQ(t.con.screen().cursor(), (console::ScreenPos{5, 5}));
}

TEST(Screen, NumberItemsCarryTheirBlanks) {
    TestConsole t;
    t.con.writeItem("Record number");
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
    EXPECT_TRUE(t.con.screen().point(3, 8 * 22 + 2));
    EXPECT_FALSE(t.con.screen().point(3, 8 * 23 + 2));
    EXPECT_TRUE(t.con.screen().point(3, 8 * 24 + 2));
    t.con.moveCursor(25, 1);
    t.con.writeItem("x");
    EXPECT_FALSE(t.con.screen().point(3, 8 * 24 + 2));
}

// Texts are put in runs; the result must be what writing them one character at a time gives,
// for pieces of every length from 1 to 40 (short runs are copied otherwise than long ones).
TEST(Screen, RunsOfTextMatchCharacterByCharacterWriting) {
    std::string text;
    unsigned seed = 7;
    for (int i = 0; i < 3000; ++i) {
        seed = seed * 1103515245u + 12345u;
        const unsigned pick = seed >> 16;
        // Mostly ordinary and 8-bit characters, now and then a control character.
        text.push_back(pick % 37 == 0 ? "\x07\x0a\x0d\x1c\x1d\x01\x1f"[pick % 7]
                                      : static_cast<char>(32 + pick % 224));
    }
    console::Screen runs;
    console::Screen single;
    runs.setCursor({3, 17});
    single.setCursor({3, 17});
    runs.setForeground(10);
    single.setForeground(10);
    int bells = 0;
    for (std::size_t at = 0, length = 1; at < text.size(); at += length, length = length % 40 + 1) {
        const auto piece = std::string_view(text).substr(at, length);
        bells += runs.putText(piece);
        for (char ch : piece)
            bells -= single.putChar(static_cast<unsigned char>(ch)) ? 1 : 0;
    }
    EXPECT_EQ(bells, 0);
    for (int r = 1; r <= console::kRows; ++r)
        for (int c = 1; c <= console::kColumns; ++c)
            ASSERT_EQ(runs.cellAt(r, c), single.cellAt(r, c)) << r << "," << c;
    EXPECT_EQ(runs.cursor(), single.cursor());
}

// Whether a text holds a character that acts rather than shows is looked at in blocks; it
// must agree with looking at every character, for texts of every length up to a few hundred
// and with the character anywhere in them.
TEST(Screen, ATextShowsAsWrittenWithoutBellsLineEndsAndCursorMoves) {
    constexpr std::string_view kActing("\x07\x0a\x0c\x0d\x1c\x1d", 6);
    std::mt19937 random(32);
    for (int round = 0; round < 20000; ++round) {
        std::string text(std::uniform_int_distribution<std::size_t>(0, 400)(random), ' ');
        for (char& ch : text)
            ch = static_cast<char>(32 + random() % 224);
        // Now and then one or two characters below 32, which only sometimes act.
        const unsigned lows = text.empty() ? 0 : random() % 3;
        for (unsigned i = 0; i < lows; ++i)
            text[random() % text.size()] = static_cast<char>(random() % 32);
        const bool plain = text.find_first_of(kActing) == std::string::npos;
        ASSERT_EQ(console::showsAsWritten(text), plain) << round << ": " << text.size();
    }
}
