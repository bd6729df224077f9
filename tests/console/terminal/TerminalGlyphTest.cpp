// How the terminal shows the PC screen: the PC character set as Unicode and as ASCII, the
// points of the graphics screen as braille, and the screen left standing after a run.
#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>

#include "console/screen/CodePage437.h"
#include "console/terminal/CellGlyph.h"
#include "console/terminal/TerminalColours.h"

namespace console {
namespace {

TEST(TerminalGlyphs, PcCharactersAsUnicode) {
    const std::pair<int, char32_t> cases[] = {
        {177, U'\u2592'},  // medium shade
        {196, U'\u2500'},  // box line
        {201, U'\u2554'},  // double corner
        {219, U'\u2588'},  // full block
        {130, U'\u00E9'},  // e acute
        {225, U'\u00DF'},  // sharp s
        {1, U'\u263A'},    // the symbols that stand for codes 1..31
        {3, U'\u2665'},   {13, U'\u266A'}, {27, U'\u2190'},
        {127, U'\u2302'}, {'A', U'A'},     {0, U' '},  // blank
        {255, U' '},
    };
    for (const auto& [pc, glyph] : cases)
        EXPECT_EQ(cp437ToUnicode(pc), glyph) << pc;
}

TEST(TerminalGlyphs, TypedCharactersBackToPcCodes) {
    for (int pc = 1; pc < 255; ++pc)
        EXPECT_EQ(unicodeToCp437(cp437ToUnicode(pc)), pc) << pc;
    EXPECT_EQ(unicodeToCp437(U'\u00A0'), 255);
    EXPECT_EQ(unicodeToCp437(U'\u20AC'), -1);  // the euro sign came after the PC
}

TEST(TerminalGlyphs, AsciiLookAlikes) {
    const std::pair<int, char> cases[] = {
        {177, '#'}, {176, ':'}, {196, '-'}, {179, '|'}, {186, '|'}, {218, '+'},
        {201, '+'}, {206, '+'}, {219, '#'}, {130, 'e'}, {154, 'U'}, {0, ' '},
        {255, ' '}, {'x', 'x'}, {24, '^'},  {16, '>'},
    };
    for (const auto& [pc, ascii] : cases)
        EXPECT_EQ(cp437ToAscii(pc), ascii) << pc;
    for (int pc = 0; pc < 256; ++pc) {
        const char ascii = cp437ToAscii(pc);
        EXPECT_TRUE(ascii >= 32 && ascii < 127) << pc;
    }
}

TEST(TerminalGlyphs, EveryGlyphIsOneColumnWide) {
    // A glyph of another width would shift the rest of its row on the terminal.
    if (!std::setlocale(LC_CTYPE, "C.UTF-8")) GTEST_SKIP() << "no UTF-8 locale";
    for (int pc = 0; pc < 256; ++pc)
        EXPECT_EQ(wcwidth(static_cast<wchar_t>(cp437ToUnicode(pc))), 1) << pc;
    EXPECT_EQ(wcwidth(static_cast<wchar_t>(U'\u28FF')), 1);
    std::setlocale(LC_CTYPE, "C");
}

TEST(TerminalGlyphs, Utf8Encoding) {
    std::string out;
    for (char32_t cp : {U'A', U'\u00E9', U'\u2592', U'\U0001F600'})
        appendUtf8(out, cp);
    EXPECT_EQ(out, "A\xc3\xa9\xe2\x96\x92\xf0\x9f\x98\x80");
}

// Braille dots 1-2-3-7 run down the left column, 4-5-6-8 down the right; each dot covers
// 4 x 2 points of the 8 x 8 cell.
TEST(TerminalGlyphs, PointsOfACellAsBraille) {
    struct Case {
        CellPoints points;
        char32_t glyph;
    };
    const Case cases[] = {
        {{0x80, 0, 0, 0, 0, 0, 0, 0}, U'\u2801'},  // top left point: dot 1
        {{0, 0x01, 0, 0, 0, 0, 0, 0}, U'\u2808'},  // top right, second point row: dot 4
        {{0, 0, 0x10, 0, 0, 0, 0, 0}, U'\u2802'},  // dot 2
        {{0, 0, 0, 0, 0, 0x10, 0, 0}, U'\u2804'},  // dot 3
        {{0, 0, 0, 0, 0, 0, 0x20, 0}, U'\u2840'},  // bottom left: dot 7
        {{0, 0, 0, 0, 0, 0, 0, 0x02}, U'\u2880'},  // bottom right: dot 8
        {{0xFF, 0, 0, 0, 0, 0, 0, 0}, U'\u2809'},  // a top line: dots 1 and 4
        {{0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80}, U'\u2847'},  // a left edge
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, U'\u28FF'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(brailleFor(c.points), c.glyph) << int(c.glyph);
}

TEST(TerminalGlyphs, CellsWithPointsOnTheScreen) {
    Screen screen;
    screen.putChar('T');
    screen.setPoint(8, 0);   // row 1, column 2: blank cell, top left point
    screen.setPoint(23, 7);  // row 1, column 3: bottom right point
    screen.setPoint(16, 0);  // and its top left one
    screen.setPoint(3, 4);   // row 1, column 1 holds text, so its point is not shown
    EXPECT_EQ(cellGlyph(screen, 1, 1, true), U'T');
    EXPECT_EQ(cellGlyph(screen, 1, 2, true), U'\u2801');
    EXPECT_EQ(cellGlyph(screen, 1, 3, true), U'\u2881');
    EXPECT_EQ(cellGlyph(screen, 1, 4, true), U' ');
    // Without braille: a mark for the upper half, the lower half, or both.
    EXPECT_EQ(cellGlyph(screen, 1, 2, false), U'\'');
    EXPECT_EQ(cellGlyph(screen, 1, 3, false), U':');
    screen.setPoint(0, 15);  // row 2, column 1: a point in the lower half only
    EXPECT_EQ(cellGlyph(screen, 2, 1, false), U'.');
}

TEST(TerminalGlyphs, ScreenLeftStandingAfterARun) {
    Screen screen;
    for (unsigned char ch : std::string("Total \xB1\xC4 ok  "))
        screen.putChar(ch);
    screen.newLine();
    screen.newLine();
    for (unsigned char ch : std::string("third"))
        screen.putChar(ch);
    screen.setCursor({25, 1});
    for (unsigned char ch : std::string("row 25 is not kept"))
        screen.putChar(ch);
    EXPECT_EQ(screenText(screen, true), "Total \xe2\x96\x92\xe2\x94\x80 ok\n\nthird\n");
    EXPECT_EQ(screenText(screen, false), "Total #- ok\n\nthird\n");
    EXPECT_EQ(screenText(Screen(), true), "");
}

TEST(TerminalGlyphs, PcColourOrderOnCurses) {
    // black, blue, green, cyan, red, magenta, brown, grey in curses' numbering
    const int expected[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    for (int pc = 0; pc < 8; ++pc)
        EXPECT_EQ(cursesColourOf(pc), expected[pc]) << pc;
    EXPECT_EQ(cursesColourOf(10), 2);  // bright green is green, made bright
}

}  // namespace
}  // namespace console
