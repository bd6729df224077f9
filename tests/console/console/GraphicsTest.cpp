// The graphics screen: points, drawing paths from the drawing position, and a display
// without the graphics mode.
#include <gtest/gtest.h>

#include "tests/support/TestConsole.h"

using testing_support::TestConsole;

namespace {

int pointsSet(const console::Screen& screen) {
    int count = 0;
    for (int y = 0; y < console::kPointsHigh; ++y)
        for (int x = 0; x < console::kPointsWide; ++x)
            count += screen.point(x, y);
    return count;
}

void expectCode5(const std::function<void()>& operation) {
    try {
        operation();
        ADD_FAILURE() << "no error raised";
    } catch (const console::ConsoleError& error) {
        EXPECT_EQ(codeNumber(error.code()), 5);
    }
}

}  // namespace

TEST(Graphics, TheTitleRectangle) {
    TestConsole t;
    t.con.setGraphicsScreen();
    t.con.plotPoint(1, 1);
    t.con.drawPath("R500D30L500U30");
    const auto& s = t.con.screen();
    for (int x = 1; x <= 501; ++x) {
        EXPECT_TRUE(s.point(x, 1)) << x;
        EXPECT_TRUE(s.point(x, 31)) << x;
    }
    for (int y = 1; y <= 31; ++y) {
        EXPECT_TRUE(s.point(1, y)) << y;
        EXPECT_TRUE(s.point(501, y)) << y;
    }
    // Only the outline: two sides of 501 points and two of 29 between them.
    EXPECT_EQ(pointsSet(s), 2 * 501 + 2 * 29);
    EXPECT_FALSE(s.point(2, 2));
    EXPECT_FALSE(s.point(502, 1));
    EXPECT_FALSE(s.point(1, 32));
}

TEST(Graphics, PathsGoOnFromTheEndOfTheLastLine) {
    TestConsole t;
    t.con.setGraphicsScreen();
    t.con.plotPoint(33, 49);
    t.con.drawPath("r5 d5;l 2");  // lower case, blanks and semicolons between commands
    t.con.drawPath("U");          // a command without a count moves one point
    const auto& s = t.con.screen();
    EXPECT_TRUE(s.point(38, 49));
    EXPECT_TRUE(s.point(38, 54));
    EXPECT_TRUE(s.point(36, 54));
    EXPECT_TRUE(s.point(36, 53));
    EXPECT_EQ(pointsSet(s), 6 + 5 + 2 + 1);
}

TEST(Graphics, PointsOffTheScreenAreNotDrawnButThePositionMoves) {
    TestConsole t;
    t.con.setGraphicsScreen();
    t.con.plotPoint(700, 5);  // off the screen: nothing set
    EXPECT_EQ(pointsSet(t.con.screen()), 0);
    t.con.plotPoint(630, 190);
    t.con.drawPath("R20D20");  // 10 points on row 190; the line down is off the screen
    const auto& s = t.con.screen();
    EXPECT_TRUE(s.point(639, 190));
    EXPECT_FALSE(s.point(0, 191));  // nothing wraps round
    EXPECT_EQ(pointsSet(s), 10);
    t.con.drawPath("L20U20");  // from (650, 210): back onto the screen at (630, 199)
    EXPECT_TRUE(s.point(630, 199));
    EXPECT_EQ(pointsSet(s), 10 + 9);
}

// A level line sets exactly the points it passes: within a byte, across bytes, whole rows,
// and cut at either edge, from a start on or off the screen.
TEST(Graphics, LevelLinesSetExactlyTheirPoints) {
    struct Case {
        int x, y;
        const char* path;
        int from, to;  // the points expected on row y
    };
    const Case cases[] = {
        {3, 5, "R2", 3, 5},        {6, 5, "R3", 6, 9},         {8, 6, "R7", 8, 15},
        {0, 7, "R639", 0, 639},    {12, 9, "L20", 0, 12},      {630, 9, "R100", 630, 639},
        {100, 11, "L1", 99, 100},  {17, 13, "R", 17, 18},      {700, 15, "L80", 620, 639},
        {650, 16, "L700", 0, 639}, {639, 199, "L639", 0, 639},
    };
    for (const Case& c : cases) {
        TestConsole t;
        t.con.setGraphicsScreen();
        t.con.plotPoint(c.x, c.y);
        t.con.drawPath(c.path);
        const auto& s = t.con.screen();
        for (int x = 0; x < console::kPointsWide; ++x)
            ASSERT_EQ(s.point(x, c.y), x >= c.from && x <= c.to) << c.path << " at " << x;
        EXPECT_EQ(pointsSet(s), c.to - c.from + 1) << c.path;
    }
}

TEST(Graphics, AMalformedPathRaises5AndDrawsNothing) {
    for (const char* path : {"R10X5", "R10 5", "E5", "R40000", "R-5"}) {
        TestConsole t;
        t.con.setGraphicsScreen();
        t.con.plotPoint(100, 100);
        expectCode5([&] { t.con.drawPath(path); });
        EXPECT_EQ(pointsSet(t.con.screen()), 1) << path;
    }
}

TEST(Graphics, SwitchingClearsTheScreen) {
    TestConsole t;
    t.con.moveCursor(5, 5);
    t.con.writeItem("text");
    t.con.setGraphicsScreen();
    EXPECT_TRUE(t.con.graphicsMode());
    EXPECT_EQ(t.row(5), "");
    EXPECT_EQ(t.con.screen().cursor(), (console::ScreenPos{1, 1}));
}

// Clearing takes every point away, also from rows that scrolled up, and the frames drawn
// afterwards are all that is left.
TEST(Graphics, ClearingTakesEveryPointAway) {
    TestConsole t;
    t.con.setGraphicsScreen();
    t.con.plotPoint(0, 0);
    t.con.drawPath("R639D199L639U199");
    t.con.moveCursor(24, 1);
    t.con.endLine();  // the rows scroll up, and their points with them
    t.con.clearScreen();
    EXPECT_EQ(pointsSet(t.con.screen()), 0);
    t.con.plotPoint(33, 49);
    t.con.drawPath("r530d110l530u110");
    EXPECT_EQ(pointsSet(t.con.screen()), 2 * 531 + 2 * 109);
    t.con.clearScreen();
    EXPECT_EQ(pointsSet(t.con.screen()), 0);
}

TEST(Graphics, WithoutTheModeTheTextScreenStaysAndPointsRaise5) {
    TestConsole t({}, /*graphics=*/false);
    t.con.moveCursor(5, 5);
    t.con.writeItem("text");
    t.con.setGraphicsScreen();
    EXPECT_FALSE(t.con.graphicsMode());
    EXPECT_EQ(t.row(5), "    text");
    expectCode5([&] { t.con.plotPoint(1, 1); });
    expectCode5([&] { t.con.drawPath("R5"); });
    EXPECT_EQ(pointsSet(t.con.screen()), 0);
}

TEST(Graphics, PointsNeedTheGraphicsScreen) {
    TestConsole t;
    expectCode5([&] { t.con.plotPoint(1, 1); });
}
