// The start-up, the status line, the exit question and help screen 1 from the first prompt.
#include <gtest/gtest.h>

#include "tests/converter/SliceupHarness.h"

using testing_support::barStatusLine;
using testing_support::SliceupHarness;

TEST(MainFlow, TheFirstScreen) {
    SliceupHarness t;
    EXPECT_FALSE(t.run(""));
    EXPECT_TRUE(t.con.capsLock());
    EXPECT_EQ(t.row(3), "         Which disk (A-D) has your INPUT file?");
    EXPECT_EQ(t.row(5), std::string(19, ' ') + "Press the HOME key for help...");
    EXPECT_EQ(t.row(6), std::string(24, ' ') + "Or press ESC to exit...");
    EXPECT_EQ(t.row(24), std::string(27, ' ') + "Release 2.2 -- May 27, 1984");
    EXPECT_EQ(t.row(25), barStatusLine());
    for (int r : {1, 2, 4, 7, 23})
        EXPECT_EQ(t.row(r), "") << "row " << r;
    // The prompt is bright, everything else dull, and the cursor waits after the prompt.
    EXPECT_EQ(t.colourAt(3, 10), 10);
    EXPECT_EQ(t.colourAt(3, 46), 10);
    EXPECT_EQ(t.colourAt(5, 20), 7);
    EXPECT_EQ(t.colourAt(24, 28), 7);
    EXPECT_EQ(t.colourAt(25, 1), 7);
    EXPECT_EQ(t.colourAt(25, 36), 7);
    EXPECT_EQ(t.con.screen().cursor(), (console::ScreenPos{3, 48}));
}

TEST(MainFlow, EscThenYesEndsTheProgram) {
    SliceupHarness t;
    EXPECT_TRUE(t.run("<Esc>y"));
    EXPECT_EQ(t.status, 0);
    // The screen was cleared; the question stands in row 2 and stays after the end.
    EXPECT_EQ(t.row(1), "");
    EXPECT_EQ(t.row(2), "Do you want to EXIT the program? (Y/N)");
    EXPECT_EQ(t.colourAt(2, 1), 7);
    EXPECT_EQ(t.row(25), "");
    EXPECT_TRUE(t.con.capsLock());  // left on at the end
}

TEST(MainFlow, OnlyYesEndsTheExitQuestion) {
    // Shift+Y arrives as "y", and an extended key whose scan code is 89 counts as Yes too.
    for (const char* yes : {"y", "Y", "<Ext+89>", "<Ext+121>"}) {
        SliceupHarness t;
        EXPECT_TRUE(t.run(std::string("<Esc>") + yes)) << yes;
    }
    for (const char* other : {"n", "<Esc>", "<Enter>", "<Ext+21>"}) {
        SliceupHarness t;
        EXPECT_FALSE(t.run(std::string("<Esc>") + other)) << other;
        EXPECT_EQ(t.row(3), "         Which disk (A-D) has your INPUT file?") << other;
        EXPECT_EQ(t.row(25), barStatusLine()) << other;
    }
}

TEST(MainFlow, HelpScreenOneFromTheDrivePrompt) {
    SliceupHarness t;
    // The letter G has the code of Home, and the text is not tested at this prompt.
    EXPECT_FALSE(t.run("g"));
    EXPECT_EQ(t.row(4), "");
    EXPECT_EQ(t.row(5),
              "SLICEUP is a compiled basic program designed to convert a simple text (ASCII)");
    EXPECT_EQ(t.row(7),
              " recognizable by the LOTUS 1-2-3 `file import numbers' command.  For example, a");
    EXPECT_EQ(t.row(20), " For best performance, use different drives for input and output files.");
    EXPECT_EQ(t.row(21), "");
    EXPECT_EQ(t.row(22), "");
    EXPECT_EQ(t.row(23), "Press a key to continue...");
    EXPECT_EQ(t.colourAt(23, 1), 10);
    EXPECT_EQ(t.colourAt(5, 1), 7);
    EXPECT_EQ(t.row(24), "");
    EXPECT_EQ(t.row(25), barStatusLine());

    SliceupHarness page2;
    EXPECT_FALSE(page2.run("<Home>x"));
    EXPECT_EQ(page2.row(1), "OPERATION:  The program operates in 5 steps:");
    EXPECT_EQ(page2.row(3),
              "1.  Select a TEXT file from any drive.  IRMA.TXT is assumed if you don't enter a");
    EXPECT_EQ(page2.row(5), "ported.");
    EXPECT_EQ(page2.row(21),
              std::string(14, ' ') + "Press ESC at any time to retreat to the preceding step.");
    EXPECT_EQ(page2.row(23), "Press a key to continue...");

    SliceupHarness back;
    EXPECT_FALSE(back.run("<Home>xx"));
    EXPECT_EQ(back.row(3), "         Which disk (A-D) has your INPUT file?");
    EXPECT_EQ(back.row(24), std::string(27, ' ') + "Release 2.2 -- May 27, 1984");
}
