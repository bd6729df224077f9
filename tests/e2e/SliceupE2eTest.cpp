// The real sliceup binary in a real terminal (tmux), typed at as a user would: a whole
// conversion of the demo file, and the way out through the exit question.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "TmuxSession.h"
#include "tests/support/TestConsole.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;
using testing_support::TmuxSession;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Drive A holds the demo IRMA.TXT and drive B one file (an empty drive cannot be chosen).
class SliceupE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
        folder_.write("A/IRMA.TXT", readFile(fs::path(SLICEUP_DEMO_DIR) / "A" / "IRMA.TXT"));
        folder_.makeListableDrive('B');
        tmux_ = std::make_unique<TmuxSession>(folder_.path());
        ASSERT_TRUE(tmux_->started());
        // The shell then says how the program ended and whether the terminal modes are
        // the ones it had before.
        tmux_->run("stty -g >modes.before; " + TmuxSession::quoted(SLICEUP_BINARY) + arguments() +
                   "; echo \"exit=$?\"; stty -g | cmp -s - modes.before && echo 'modes kept'");
        ASSERT_TRUE(tmux_->waitFor("Which disk (A-D) has your INPUT file?")) << tmux_->capture();
    }
    virtual std::string arguments() const { return ""; }
    void waitFor(const std::string& text) {
        ASSERT_TRUE(tmux_->waitFor(text)) << "waiting for: " << text << "\n" << tmux_->capture();
    }
    void press(const char* key, int times) {
        for (int i = 0; i < times; ++i)
            tmux_->keys({key});
    }
    // The demo's files, A:IRMA.TXT into B:IRMA.PRN, up to the template screen.
    void chooseTheDemoFiles() {
        tmux_->type("a");
        waitFor("Which TEXT file do you want to convert?");
        EXPECT_NE(tmux_->capture().find("IRMA    .TXT"), std::string::npos);
        tmux_->keys({"Enter"});
        waitFor("Which disk (A-D) gets your OUTPUT file?");
        tmux_->type("b");
        waitFor("What file name do you want for your output?");
        tmux_->type("irma.prn");
        waitFor("output?  IRMA.PRN");
        tmux_->keys({"Enter"});
        waitFor("Record number 1 is serving as your template:");
    }
    // From the field list: Enter, the numbering question answered, Y at the exit question.
    void convertAndEnd(const char* numbering) {
        tmux_->keys({"Enter"});
        waitFor("Do you want OUTPUT LINES NUMBERED? (Y/N)");
        tmux_->type(numbering);
        waitFor("Do you want to EXIT the program? (Y/N)");
        tmux_->type("y");
        waitFor("exit=0");
    }
    // The README's demo from drive A to B:IRMA.PRN, up to the exit question.
    void convertTheDemo(const char* numbering) {
        chooseTheDemoFiles();
        press("Right", 12);
        tmux_->type("+");
        press("Right", 7);
        tmux_->type("+");
        press("Right", 11);
        tmux_->type("+");
        waitFor("aaaaaaaaaaaabbbbbbbbccccccccccccd");
        tmux_->keys({"Enter"});
        waitFor("Here is the record layout so far.");
        tmux_->type("c");
        waitFor("redefine field layout.");
        tmux_->keys({"Enter"});
        waitFor("Do you want OUTPUT LINES NUMBERED? (Y/N)");
        tmux_->type(numbering);
        waitFor("Do you want to EXIT the program? (Y/N)");
    }

    TempDir folder_;
    std::unique_ptr<TmuxSession> tmux_;
};

}  // namespace

TEST_F(SliceupE2e, AWholeConversion) {
    EXPECT_NE(tmux_->capture().find("<SLICEUP>"), std::string::npos);
    // Plain letter keys type capitals: SLICEUP has Caps Lock on. Name 1-12, size 13-20,
    // date 21-32, description from 33; the date's value is 3, so it starts numeric and its
    // letter makes it text.
    convertTheDemo("n");
    const std::string report = tmux_->capture();
    EXPECT_NE(report.find("All done. B:IRMA.PRN contains 20 lines.  Now use the LOTUS File Import"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find(" 8 quotation marks from A:IRMA.TXT were replaced by apostrophe"),
              std::string::npos)
        << report;
    tmux_->type("y");
    waitFor("exit=0");
    waitFor("modes kept");
    // What was written where, said once, below the screen left standing.
    const std::string after = tmux_->capture();
    const auto said = after.find("sliceup: wrote B/IRMA.PRN (20 lines, 8 quotation marks replaced");
    EXPECT_NE(said, std::string::npos) << after;
    EXPECT_GT(said, after.find("Do you want to EXIT the program? (Y/N)")) << after;
    EXPECT_LT(said, after.find("exit=0")) << after;
    EXPECT_EQ(readFile(folder_.path() / "B" / "IRMA.PRN"),
              readFile(fs::path(SLICEUP_E2E_DATA) / "IRMA.PRN"));
    EXPECT_EQ(readFile(folder_.path() / "A" / "IRMA.TXT"),
              readFile(fs::path(SLICEUP_DEMO_DIR) / "A" / "IRMA.TXT"));
}

TEST_F(SliceupE2e, EscThenYesEndsWithTheTerminalRestored) {
    tmux_->keys({"Escape"});
    waitFor("Do you want to EXIT the program? (Y/N)");
    tmux_->type("y");
    waitFor("exit=0");
    waitFor("modes kept");
    // The screen is left standing, as the program ended on it; nothing was written.
    EXPECT_NE(tmux_->capture().find("Do you want to EXIT the program? (Y/N)"), std::string::npos);
    EXPECT_EQ(tmux_->capture().find("sliceup:"), std::string::npos) << tmux_->capture();
}

namespace {
class SliceupSavingE2e : public SliceupE2e {
  protected:
    std::string arguments() const override { return " --csv --save-layout layout.csv"; }
};
}  // namespace

// The layout the screens saved converts the same file without them, to the same bytes.
TEST_F(SliceupSavingE2e, TheSavedLayoutReplaysTheConversion) {
    convertTheDemo("y");
    tmux_->type("y");
    waitFor("exit=0");
    waitFor("modes kept");
    waitFor("sliceup: wrote layout.csv (the layout of 4 fields)");
    EXPECT_EQ(readFile(folder_.path() / "layout.csv"),
              "column,start,length,type\na,0,12,text\nb,12,8,number\nc,20,12,text\n"
              "d,32,38,text\nrecord,70,0,record-number\n");
    tmux_->run(TmuxSession::quoted(SLICEUP_BINARY) +
               " --layout layout.csv --csv A/IRMA.TXT replayed.csv; echo \"batch=$?\"");
    waitFor("batch=0");
    waitFor("sliceup: wrote replayed.csv (20 records, quotation marks kept as they are");
    const std::string interactive = readFile(folder_.path() / "B" / "IRMA.PRN");
    EXPECT_EQ(interactive.rfind("a,b,c,d,record\r\nACCOUNTS.WK1,14336,", 0), 0u) << interactive;
    EXPECT_EQ(readFile(folder_.path() / "replayed.csv"), interactive);
}

namespace {
class SliceupUtf8E2e : public SliceupE2e {
  protected:
    std::string arguments() const override { return " --encoding utf-8"; }
};
}  // namespace

// A UTF-8 file on the screens: each letter one column, shown as its glyph, the one without
// a PC glyph as the small square, and the output with the file's own bytes.
TEST_F(SliceupUtf8E2e, LettersStandWhereTheyStand) {
    folder_.write("A/CITY.TXT",
                  "ABCDEFG\xC3\x89"
                  "45      x\r\nZ\xC3\xBCrich \xC3\x97 3\r\n");
    tmux_->type("acity.txt");
    tmux_->keys({"Enter"});
    waitFor("Which disk (A-D) gets your OUTPUT file?");
    tmux_->type("bcity.prn");
    tmux_->keys({"Enter"});
    waitFor("Record number 1 is serving as your template:");
    const std::string screen = tmux_->capture();
    EXPECT_NE(screen.find("ABCDEFG\xC3\x89"
                          "45      x"),
              std::string::npos)
        << screen;
    EXPECT_NE(screen.find("Z\xC3\xBCrich \xE2\x96\xA0 3"), std::string::npos) << screen;
    press("Right", 8);
    tmux_->type("+");
    waitFor("aaaaaaaab5      x");
    tmux_->keys({"Enter"});
    waitFor("redefine field layout.");
    EXPECT_NE(tmux_->capture().find("b  45"), std::string::npos) << tmux_->capture();
    convertAndEnd("n");
    EXPECT_EQ(readFile(folder_.path() / "B" / "CITY.PRN"),
              "\"ABCDEFG\xC3\x89\" 45      x \r\n\"Z\xC3\xBCrich \xC3\x97\"  3 \r\n\x1A");
}

namespace {
// The loop a user goes through: a layout guessed from the file, opened on the screens to be
// seen and corrected, saved, and replayed without the screens.
class SliceupGuessedE2e : public SliceupE2e {
  protected:
    std::string arguments() const override {
        return " --guess-layout A/IRMA.TXT >guess.csv && " + TmuxSession::quoted(SLICEUP_BINARY) +
               " --layout guess.csv --save-layout kept.csv";
    }
};
}  // namespace

TEST_F(SliceupGuessedE2e, AGuessedLayoutOpensMarkedOnTheScreens) {
    chooseTheDemoFiles();
    // Name, size, date and description, as the guess found them.
    waitFor("aaaaaaaaaaaaaaabbbbbbbccccccccccdddddddddddddddddddddddddddddddddddddd");
    // Left takes back the description's last column; Enter keeps the guessed types.
    tmux_->keys({"Left"});
    waitFor("aaaaaaaaaaaaaaabbbbbbbccccccccccddddddddddddddddddddddddddddddddddddde");
    tmux_->keys({"Enter"});
    waitFor("Here is the record layout so far.");
    EXPECT_NE(tmux_->capture().find("b  14336      14336"), std::string::npos) << tmux_->capture();
    convertAndEnd("n");
    waitFor("modes kept");
    EXPECT_EQ(readFile(folder_.path() / "kept.csv"),
              "column,start,length,type\na,0,15,text\nb,15,7,number\nc,22,10,text\n"
              "d,32,38,text\n");
    tmux_->run(TmuxSession::quoted(SLICEUP_BINARY) +
               " --layout kept.csv A/IRMA.TXT replayed.prn; echo \"batch=$?\"");
    waitFor("batch=0");
    EXPECT_EQ(readFile(folder_.path() / "replayed.prn"),
              readFile(folder_.path() / "B" / "IRMA.PRN"));
}
