// GRIDLOG in a real terminal: the questions answered as a user types them, and the pages
// it leaves in the printer file, byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GridlogPages.h"
#include "TmuxSession.h"
#include "lister/Gridlog.h"
#include "tests/support/TestConsole.h"

namespace {

using testing_support::fileBytes;
using testing_support::TempDir;
using testing_support::TmuxSession;
using testing_support::todayText;
using testing_support::withDate;

TEST(GridlogE2e, TheDemoListingPrintedWithTheDefaultAnswers) {
    if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    TempDir folder;
    folder.write("B/DEMO.PRN", fileBytes(std::string(LISTER_DEMO_DRIVE) + "/DEMO.PRN"));
    TmuxSession tmux(folder.path());
    ASSERT_TRUE(tmux.started());

    const std::string before = todayText();
    tmux.run(TmuxSession::quoted(GRIDLOG) + "; echo \"gridlog ended: $?\"");
    ASSERT_TRUE(tmux.waitFor("Cell width for print-out 5-100 (15)....?")) << tmux.capture();
    const std::string start = tmux.capture();
    // The title stands inside the frame, whose points the terminal shows as dot patterns.
    EXPECT_NE(start.find("  GRIDLOG: version 1.0      "), std::string::npos) << start;
    EXPECT_NE(start.find("  A program to list a 123 documentation file as cells      "),
              std::string::npos)
        << start;
    tmux.keys({"Enter"});
    ASSERT_TRUE(tmux.waitFor("Page width for print-out (132).........?")) << tmux.capture();
    tmux.keys({"Enter"});
    ASSERT_TRUE(tmux.waitFor("Rows per page for printout (40)........?")) << tmux.capture();
    tmux.keys({"Enter"});
    ASSERT_TRUE(tmux.waitFor("Name of lotus file (b:........prn).....?")) << tmux.capture();
    EXPECT_NE(tmux.capture().find("DEMO    .PRN"), std::string::npos) << tmux.capture();
    tmux.type("DEMO");
    tmux.keys({"Enter"});
    ASSERT_TRUE(tmux.waitFor("gridlog ended: 0")) << tmux.capture();
    const std::string after = todayText();
    // Once the screen is gone, one line says where the pages went.
    EXPECT_NE(tmux.capture().find("gridlog: 2 pages appended to lpt1.out (lptpdf lpt1.out draws "
                                  "them as PDF)\ngridlog ended: 0"),
              std::string::npos)
        << tmux.capture();

    const std::string printed = fileBytes(folder.path() / "lpt1.out");
    const std::string expected =
        fileBytes(std::string(LISTER_CASES_DIR) + "/demo-with-the-defaults/expected/lpt1.out");
    // Around midnight the run may have taken either date.
    if (printed != withDate(expected, after)) {
        EXPECT_EQ(printed, withDate(expected, before));
    }
}

// A listing of megabytes is read ahead, and its pages written behind, on threads of their
// own: the real run must end as usual and print exactly what a run in memory prints.
TEST(GridlogE2e, ALargeListingGivesThePagesOfARunInMemory) {
    if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    std::string listing;
    for (int row = 1; row <= 4000; ++row)
        for (char column = 'A'; column <= 'T'; ++column)
            listing += std::string(1, column) + std::to_string(row) + ": '" +
                       std::string(1 + (row + column) % 30, column) + "\r\n";
    listing += "\x1a";

    testing_support::TestConsole memory("<Enter><Enter><Enter>BIG<Enter>");
    memory.dir.write("B/BIG.PRN", listing);
    ASSERT_EQ(memory.con.run([&] { lister::runGridlog(memory.con); }), 0);
    const std::string expected = memory.printer.bytes();
    ASSERT_GT(expected.size(), 2u << 20);  // more than one piece for the writer

    TempDir folder;
    folder.write("B/BIG.PRN", listing);
    TmuxSession tmux(folder.path());
    ASSERT_TRUE(tmux.started());
    const std::string before = todayText();
    tmux.run(TmuxSession::quoted(GRIDLOG) + "; echo \"gridlog ended: $?\"");
    ASSERT_TRUE(tmux.waitFor("Cell width")) << tmux.capture();
    tmux.keys({"Enter", "Enter", "Enter"});
    ASSERT_TRUE(tmux.waitFor("Name of lotus file")) << tmux.capture();
    tmux.type("BIG");
    tmux.keys({"Enter"});
    ASSERT_TRUE(tmux.waitFor("gridlog ended: 0")) << tmux.capture();
    const std::string after = todayText();

    const std::string printed = fileBytes(folder.path() / "lpt1.out");
    if (printed != withDate(expected, after)) {
        EXPECT_EQ(printed.size(), withDate(expected, before).size());
        EXPECT_TRUE(printed == withDate(expected, before));
    }
}

TEST(GridlogE2e, AMissingListingEndsWithItsReport) {
    if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    TempDir folder;
    folder.write("B/DEMO.PRN", "A1: x\r\n");
    TmuxSession tmux(folder.path());
    ASSERT_TRUE(tmux.started());
    tmux.run(TmuxSession::quoted(GRIDLOG) + "; echo \"gridlog ended: $?\"");
    ASSERT_TRUE(tmux.waitFor("Cell width")) << tmux.capture();
    tmux.keys({"Enter", "Enter", "Enter"});
    ASSERT_TRUE(tmux.waitFor("Name of lotus file")) << tmux.capture();
    tmux.type("NOSUCH");
    tmux.keys({"Enter"});
    ASSERT_TRUE(tmux.waitFor("gridlog ended: 1")) << tmux.capture();
    EXPECT_NE(tmux.capture().find("gridlog: b:NOSUCH.prn: no such file (File not found, error "
                                  "53)\ngridlog ended: 1"),
              std::string::npos)
        << tmux.capture();
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "lpt1.out"));
}

}  // namespace
