// The file screens: listing, name editor, defaults, the existence test, the same-name
// check, the sample reading, and the error screens they lead to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/converter/SliceupHarness.h"

using testing_support::barStatusLine;
using testing_support::SliceupHarness;

namespace {

const std::string kInputPrompt = "         Which TEXT file do you want to convert?  ";
const std::string kOutputPrompt = "         What file name do you want for your output?  ";
const std::string kBar(35, '\xB1');

// Three drive A files, and drive B with its one file KEEP.TXT.
void writeDrives(const SliceupHarness& t) {
    t.dir.write("A/IRMA.TXT", "ONE\r\nTWO\r\n");
    t.dir.write("A/NOTES.DOC", "x");
    t.dir.write("A/README", "x");
    t.dir.makeListableDrive('B');
}

// The rows of the error screen: message (or nothing), reference line, empty, pause.
void expectErrorScreen(const SliceupHarness& t, const std::string& message, int code,
                       int statement) {
    EXPECT_EQ(t.row(20), message);
    EXPECT_EQ(t.row(21), "  (For reference, error " + std::to_string(code) + " occurred in line " +
                             std::to_string(statement) + " of the source program.)");
    EXPECT_EQ(t.row(22), "");
    EXPECT_EQ(t.row(23), "Press a key to continue...");
    EXPECT_EQ(t.row(24), "");
    for (int r = 1; r < 20; ++r)
        EXPECT_EQ(t.row(r), "") << "row " << r;
    if (!message.empty()) {
        EXPECT_EQ(t.colourAt(20, 1), 10);
    }
    EXPECT_EQ(t.colourAt(21, 3), 10);
    EXPECT_EQ(t.colourAt(23, 1), 10);
}

}  // namespace

TEST(FileScreens, ListingAndNameEntry) {
    SliceupHarness t;
    writeDrives(t);
    // Plain letters arrive as capitals; shifted ones (lower case), blanks and backslashes
    // are refused; Backspace and Left erase.
    EXPECT_FALSE(t.run("airmX \\a.tq<Backspace>x<Left>xt"));
    EXPECT_EQ(t.row(3), "         Which disk (A-D) has your INPUT file?");
    EXPECT_EQ(t.row(4), "IRMA    .TXT NOTES   .DOC README");
    EXPECT_EQ(t.row(5), kInputPrompt + "IRMA.TXT");
    EXPECT_EQ(t.row(6), "");  // the hints are gone
    EXPECT_EQ(t.colourAt(4, 1), 7);
    EXPECT_EQ(t.colourAt(5, 10), 10);
    EXPECT_EQ(t.colourAt(5, 51), 10);
    EXPECT_EQ(t.con.screen().cursor(), (console::ScreenPos{5, 59}));
}

TEST(FileScreens, EnterTakesTheDefaultNames) {
    SliceupHarness t;
    writeDrives(t);
    EXPECT_FALSE(t.run("a<Enter>b<Enter>"));
    // The template screen shows the two records of A:IRMA.TXT.
    EXPECT_EQ(t.row(7), "Only 2 records were found in A:IRMA.TXT?  IS THIS THE RIGHT FILE?");
    EXPECT_EQ(t.row(25), "Input file: A:IRMA.TXT" + std::string(13, ' ') +
                             "<SLICEUP>        Output file: B:SLICEUP.PRN");
}

TEST(FileScreens, TheOutputScreen) {
    SliceupHarness t;
    writeDrives(t);
    EXPECT_FALSE(t.run("a<Enter>bout.prn"));
    EXPECT_EQ(t.row(3), "         Which disk (A-D) gets your OUTPUT file?");
    EXPECT_EQ(t.row(4), "KEEP    .TXT");
    EXPECT_EQ(t.row(5), kOutputPrompt + "OUT.PRN");
    EXPECT_EQ(t.row(25), "Input file: A:IRMA.TXT" + std::string(13, ' ') + "<SLICEUP>" + kBar);
    // Before the drive key: the hints, and no release line.
    SliceupHarness before;
    writeDrives(before);
    EXPECT_FALSE(before.run("a<Enter>"));
    EXPECT_EQ(before.row(5), std::string(19, ' ') + "Press the HOME key for help...");
    EXPECT_EQ(before.row(6), std::string(24, ' ') + "Or press ESC to exit...");
    EXPECT_EQ(before.row(24), "");
}

TEST(FileScreens, EscapesAndHelpFromTheNameEntries) {
    SliceupHarness t;
    writeDrives(t);
    // Esc in the output name entry: a fresh output screen; Esc at its drive prompt: the
    // input screen with both names cleared.
    EXPECT_FALSE(t.run("a<Enter>bX<Esc>"));
    EXPECT_EQ(t.row(3), "         Which disk (A-D) gets your OUTPUT file?");
    SliceupHarness back;
    writeDrives(back);
    EXPECT_FALSE(back.run("a<Enter>bX<Esc><Esc>"));
    EXPECT_EQ(back.row(3), "         Which disk (A-D) has your INPUT file?");
    EXPECT_EQ(back.row(25), barStatusLine());
    // Esc in the input name entry goes through Reset to the same screen.
    SliceupHarness reset;
    writeDrives(reset);
    EXPECT_FALSE(reset.run("aIRM<Esc>"));
    EXPECT_EQ(reset.row(3), "         Which disk (A-D) has your INPUT file?");
    EXPECT_EQ(reset.row(4), "");

    // Home in the output name entry: the two help pages, then a fresh output screen that
    // still shows the input file; the letter G there is a drive letter.
    SliceupHarness help;
    writeDrives(help);
    EXPECT_FALSE(help.run("a<Enter>b<Home>xx"));
    EXPECT_EQ(help.row(3), "         Which disk (A-D) gets your OUTPUT file?");
    EXPECT_EQ(help.row(25).substr(0, 22), "Input file: A:IRMA.TXT");
    SliceupHarness letterG;
    writeDrives(letterG);
    EXPECT_FALSE(letterG.run("a<Enter>g"));
    expectErrorScreen(letterG, "That filename is invalid.", 64, 200);
}

TEST(FileScreens, AMissingInputFile) {
    SliceupHarness t;
    writeDrives(t);
    EXPECT_FALSE(t.run("anope.txt<Enter>"));
    expectErrorScreen(t, "Doesn't exist.", 53, 160);
    EXPECT_EQ(t.row(25), barStatusLine());
    EXPECT_EQ(t.backend.beeps(), 1);
    // Any key, Esc too: a fresh input screen.
    SliceupHarness next;
    writeDrives(next);
    EXPECT_FALSE(next.run("anope.txt<Enter><Esc>"));
    EXPECT_EQ(next.row(3), "         Which disk (A-D) has your INPUT file?");
    EXPECT_EQ(next.row(25), barStatusLine());
}

TEST(FileScreens, DrivesThatCannotBeListed) {
    SliceupHarness t;
    t.dir.mkdir("A");
    EXPECT_FALSE(t.run("a"));
    expectErrorScreen(t, "Doesn't exist.", 53, 100);
    SliceupHarness output;
    writeDrives(output);
    output.dir.mkdir("C");
    EXPECT_FALSE(output.run("a<Enter>c"));
    expectErrorScreen(output, "Doesn't exist.", 53, 200);
    // The key 5 makes the drive 5:, which names no drive; a missing folder is a drive
    // that is not ready.
    SliceupHarness five;
    EXPECT_FALSE(five.run("5"));
    expectErrorScreen(five, "That filename is invalid.", 64, 100);
    SliceupHarness missing;
    EXPECT_FALSE(missing.run("d"));
    expectErrorScreen(missing, "That disk drive isn't ready.  Is the door closed?", 71, 100);
}

TEST(FileScreens, TheSameNameIsRefused) {
    // Typed the same, or with the drive letter in lower case on one side.
    for (const char* outputKeys : {"airma.txt<Enter>", "Airma.txt<Enter>"}) {
        SliceupHarness t;
        writeDrives(t);
        EXPECT_FALSE(t.run(std::string("a<Enter>") + outputKeys)) << outputKeys;
        expectErrorScreen(t, "Input and Output files can't have the same name.", 55, 260);
        EXPECT_EQ(t.row(25).substr(0, 22), "Input file: A:IRMA.TXT");
        EXPECT_NE(t.row(25).find("Output file: "), std::string::npos);
    }
}

TEST(FileScreens, AnotherNameForTheInputFileIsRefusedToo) {
    SliceupHarness t;
    writeDrives(t);
    std::filesystem::create_hard_link(t.dir.path() / "A/IRMA.TXT", t.dir.path() / "B/COPY.TXT");
    EXPECT_FALSE(t.run("a<Enter>bcopy.txt<Enter>"));
    expectErrorScreen(t, "Input and Output files can't have the same name.", 55, 260);
    EXPECT_EQ(t.dir.read("A/IRMA.TXT"), "ONE\r\nTWO\r\n");
}

// --save-layout names a file the run writes: by any name, it may be neither the input (it
// would replace the records before they are read) nor the output. Refused before anything
// is written, as the same name is.
TEST(FileScreens, TheLayoutFileIsNeitherTheInputNorTheOutput) {
    namespace fs = std::filesystem;
    const struct {
        const char* what;
        const char* layout;  // in the start directory
        void (*make)(const fs::path& dir);
    } cases[] = {
        {"the input's path", "A/IRMA.TXT", [](const fs::path&) {}},
        {"a hard link to the input", "COPY.TXT",
         [](const fs::path& dir) { fs::create_hard_link(dir / "A/IRMA.TXT", dir / "COPY.TXT"); }},
        {"a link to the input", "LINK.TXT",
         [](const fs::path& dir) { fs::create_symlink(dir / "A/IRMA.TXT", dir / "LINK.TXT"); }},
        {"the output, not there yet", "B/OUT.PRN", [](const fs::path&) {}},
        {"the output, there already", "B/OUT.PRN",
         [](const fs::path& dir) { std::ofstream(dir / "B/OUT.PRN") << "older"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SliceupHarness t;
        writeDrives(t);
        c.make(t.dir.path());
        const bool outputThere = fs::exists(t.dir.path() / "B/OUT.PRN");
        t.options.saveLayoutTo = (t.dir.path() / c.layout).string();
        EXPECT_FALSE(t.run("a<Enter>bout.prn<Enter>"));
        expectErrorScreen(t, "Input and Output files can't have the same name.", 55, 260);
        EXPECT_EQ(t.dir.read("A/IRMA.TXT"), "ONE\r\nTWO\r\n");
        EXPECT_EQ(fs::exists(t.dir.path() / "B/OUT.PRN"), outputThere);
    }
}

TEST(FileScreens, NamesAreDriveAnd83NamesOnly) {
    SliceupHarness t;
    writeDrives(t);
    t.dir.write("SECRET.TXT", "outside the drives\r\n");
    // "/" and ".." can be typed, but the name is no valid file name.
    EXPECT_FALSE(t.run("a../secret.txt<Enter>"));
    expectErrorScreen(t, "That filename is invalid.", 64, 160);
}

TEST(FileScreens, AnEmptyInputFile) {
    SliceupHarness t;
    t.dir.write("A/EMPTY.TXT", "\x1A");
    t.dir.makeListableDrive('B');
    EXPECT_FALSE(t.run("aempty.txt<Enter>b<Enter>"));
    expectErrorScreen(t, "", 5, 320);
    EXPECT_EQ(t.row(25).substr(0, 23), "Input file: A:EMPTY.TXT");
}

TEST(FileScreens, OnlyFiveSamplesAreRead) {
    SliceupHarness t;
    t.dir.write("A/SIX.TXT", "1\r\n22\r\n333\r\n4444\r\n55\r\n666666\r\n");
    t.dir.makeListableDrive('B');
    EXPECT_FALSE(t.run("asix.txt<Enter>b<Enter>"));
    EXPECT_EQ(t.row(7), "Here are the first 5 records from A:SIX.TXT");
    EXPECT_EQ(t.row(13), "55");
    EXPECT_EQ(t.row(14), "");
    EXPECT_EQ(t.row(3), "1^^^");  // the widest sample has 4 characters
}

TEST(FileScreens, ANameStopsBeforeTheEndOfItsRow) {
    // 29 characters fit after the input prompt, 25 after the output prompt: one more
    // would wrap the cursor onto the next row.
    SliceupHarness t;
    writeDrives(t);
    EXPECT_FALSE(t.run("a" + std::string(35, 'x')));
    EXPECT_EQ(t.row(5), kInputPrompt + std::string(29, 'X'));
    EXPECT_EQ(t.row(6), "");
    EXPECT_EQ(t.con.screen().cursor(), (console::ScreenPos{5, 80}));
    SliceupHarness output;
    writeDrives(output);
    EXPECT_FALSE(output.run("a<Enter>b" + std::string(30, 'x') + "<Backspace>y"));
    EXPECT_EQ(output.row(5), kOutputPrompt + std::string(24, 'X') + "Y");
    EXPECT_EQ(output.row(6), "");
}
