// The error screen of every code: its message (or none) and its reference line, rows 20
// to 23 above the status line as it stood.
#include <gtest/gtest.h>

#include "converter/ErrorScreen.h"
#include "tests/support/TestConsole.h"

using testing_support::TestConsole;

// Runs reportError once per table row, each time on a fresh console and session, then reads back
// what is left on the screen. The session supplies the two file names for the status line, while
// the code and statement number come from the table. Text, colours, beep count and key use are all
// checked after the call returns.
TEST(ErrorScreen, MessagesAndReferenceLines) {
    struct Case {
        int code;
        int statement;
        std::string message;
    };
    // Codes 53 and 76 share one message; an empty message means row 20 must stay blank while the
    // reference line still appears.
    const Case cases[] = {
        {53, 160, "Doesn't exist."},
        {76, 160, "Doesn't exist."},
        {61, 660, "Your output disk is full.  Try another one."},
        {64, 600, "That filename is invalid."},
        {70, 600, "Your diskette is write protected?"},
        {71, 100, "That disk drive isn't ready.  Is the door closed?"},
        {55, 260, "Input and Output files can't have the same name."},
        {57, 600, ""},
        {6, 620, ""},
        {5, 320, ""},
    };
    for (const Case& c : cases) {
        // The one scripted key answers the pause.
        TestConsole t("x");
        converter::Session session{t.con, {}};
        session.state.fileChoice.headerLeft = "Input file: A:IRMA.TXT";
        session.state.fileChoice.headerRight = "        Output file: B:OUT.PRN";
        t.con.setColours(7);
        converter::reportError(session, console::ErrorCode{c.code}, c.statement);
        EXPECT_EQ(t.row(20), c.message) << c.code;
        EXPECT_EQ(t.row(21), "  (For reference, error " + std::to_string(c.code) +
                                 " occurred in line " + std::to_string(c.statement) +
                                 " of the source program.)")
            << c.code;
        EXPECT_EQ(t.row(22), "") << c.code;
        EXPECT_EQ(t.row(23), "Press a key to continue...") << c.code;
        // The left text is padded to 35 columns: 22 characters plus 13 blanks here.
        EXPECT_EQ(t.row(25), "Input file: A:IRMA.TXT" + std::string(13, ' ') +
                                 "<SLICEUP>        Output file: B:OUT.PRN")
            << c.code;
        // Column 3 holds the opening parenthesis, after two blanks.
        EXPECT_EQ(t.cell(21, 3).foreground, 10) << c.code;
        EXPECT_EQ(t.cell(25, 1).foreground, 7) << c.code;
        EXPECT_EQ(t.backend.beeps(), 1) << c.code;
        EXPECT_EQ(t.backend.keysLeft(), 0u) << c.code;
        EXPECT_EQ(t.con.screen().foreground(), 7) << c.code;  // dull again afterwards
    }
}
