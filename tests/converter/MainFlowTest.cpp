// The start-up, the status line, the exit question and help screen 1 from the first prompt.
#include <gtest/gtest.h>

#include "tests/converter/SliceupHarness.h"
#include "tests/support/GoldenScreen.h"

using testing_support::barStatusLine;
using testing_support::screenShows;
using testing_support::SliceupHarness;

TEST(MainFlow, TheFirstScreen) {
    SliceupHarness t;
    EXPECT_FALSE(t.run(""));
    EXPECT_TRUE(t.con.capsLock());
    EXPECT_TRUE(screenShows(t.con.screen(), R"(


         Which disk (A-D) has your INPUT file?

                   Press the HOME key for help...
                        Or press ESC to exit...

















                           Release 2.2 -- May 27, 1984
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒<SLICEUP>▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
)"));
    EXPECT_EQ(t.row(25), barStatusLine());  // the bars are the PC's medium shade, 177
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
    // The page builds up from the bottom, so it starts in row 5.
    EXPECT_TRUE(screenShows(t.con.screen(), R"(




SLICEUP is a compiled basic program designed to convert a simple text (ASCII)
 file of FIXED LENGTH records into a second ASCII file, split into fields
 recognizable by the LOTUS 1-2-3 `file import numbers' command.  For example, a
 file list from a bulletin board or a mainframe computer can be quickly turned
 into a spreadsheet database, with numeric values preserved and fields properly
 split into separate columns.

 Since the file is sliced vertically into fields, records should line up
 vertically.  But don't worry about a few lines of junk if most of the file is
 usable -- take what's available and edit the rest in LOTUS.

LIMITS:  This release supports drives A: through D: and file sizes up to the
 capacity of your output disk.  Installed memory determines how big a file can
 be read into LOTUS.  Records can be up to about 160 characters wide.

 For best performance, use different drives for input and output files.


Press a key to continue...

▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒<SLICEUP>▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
)"));
    EXPECT_EQ(t.colourAt(23, 1), 10);
    EXPECT_EQ(t.colourAt(5, 1), 7);

    SliceupHarness page2;
    EXPECT_FALSE(page2.run("<Home>x"));
    EXPECT_TRUE(screenShows(page2.con.screen(), R"(
OPERATION:  The program operates in 5 steps:

1.  Select a TEXT file from any drive.  IRMA.TXT is assumed if you don't enter a
filename, but you must specify a disk drive.  Path names are currently not sup-
ported.

2.  Select a disk drive and a file name to receive your formatted output.
SLICEUP.PRN is assumed as a default filename if you don't supply one.

3.  Using the cursor control keys (described in another HELP screen), divide a
sample record into fields that will become columns in LOTUS 1-2-3.

4.  Specify which fields should be considered text and which should be treated
as numbers.  Unneeded fields can be omitted from your output file.  See your
LOTUS documentation for a discussion of the FILE IMPORT NUMBERS command.

5.  Process your files:  Records from your input file are read, processed
and then written to your output file, one at a time.  Processing continues
until the last input record is handled, terminating the program.

              Press ESC at any time to retreat to the preceding step.

Press a key to continue...

▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒<SLICEUP>▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
)"));

    SliceupHarness back;
    EXPECT_FALSE(back.run("<Home>xx"));
    EXPECT_EQ(back.row(3), "         Which disk (A-D) has your INPUT file?");
    EXPECT_EQ(back.row(24), std::string(27, ' ') + "Release 2.2 -- May 27, 1984");
}
