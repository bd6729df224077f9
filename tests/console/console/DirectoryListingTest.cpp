// The directory listing on the screen: which files, in which form and order, six to a line.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "console/values/ConsoleError.h"
#include "tests/support/TestConsole.h"

using namespace console;
using testing_support::codeOf;
using testing_support::TestConsole;

namespace {

// Lists drive folders filled with small files and reads the result back from the screen's rows and
// the cursor. The tests put the cursor somewhere first, because the listing starts there, and
// check where it ends, because the program's next output goes there. They cover the layout, the
// choice and order of the files, and the errors, after which screen and cursor must be as before.
void makeFiles(TestConsole& t, const std::vector<std::string>& names) {
    for (const auto& name : names)
        t.dir.write("A/" + name, "x");
}

TEST(DirectoryListing, SixEntriesFillOneLineAndLeaveTheCursorOnTheNext) {
    TestConsole t;
    makeFiles(t, {"f.txt", "e.txt", "d.txt", "c.txt", "b.txt", "a.txt"});
    t.con.moveCursor(4, 1);
    t.con.listFiles("A:*.*");
    // An entry is the name filled up to 8 columns, a point and the extension, 12 columns in all,
    // then a blank: six entries take 78 columns.
    EXPECT_EQ(t.row(4),
              "A       .TXT B       .TXT C       .TXT D       .TXT E       .TXT F       .TXT");
    // The full line moves the cursor down just once, to row 5; a second move would leave an empty
    // line behind.
    EXPECT_EQ(t.con.cursorRow(), 5);
    EXPECT_EQ(t.con.cursorColumn(), 1);
    EXPECT_EQ(t.row(5), "");
}

TEST(DirectoryListing, ASeventhEntryStartsTheNextLine) {
    TestConsole t;
    makeFiles(t, {"1.TXT", "2.TXT", "3.TXT", "4.TXT", "5.TXT", "6.TXT", "README"});
    t.con.moveCursor(4, 1);
    t.con.listFiles("A:*.*");
    EXPECT_EQ(t.row(4),
              "1       .TXT 2       .TXT 3       .TXT 4       .TXT 5       .TXT 6       .TXT");
    // An extension-less name: a blank where the point would be.
    EXPECT_EQ(t.row(5), "README");
    EXPECT_EQ(t.con.screen().cellAt(5, 13).ch, ' ');  // the blank after the entry
    EXPECT_EQ(t.con.cursorRow(), 6);
    EXPECT_EQ(t.con.cursorColumn(), 1);
}

TEST(DirectoryListing, OnlyRegularVisible83FilesMatchingThePatternInNameOrder) {
    TestConsole t;
    // Left out are the wrong extension, the hidden file, the name longer than 8 and the one with a
    // blank. The two spellings of dup.prn give one entry, DUP.
    makeFiles(t, {"zeta.prn", "Alpha.Prn", "mid.PRN", "other.txt", ".hidden.prn", "longername.prn",
                  "two words.prn", "dup.prn", "DUP.PRN"});
    t.dir.mkdir("A/SUB.PRN");
    std::filesystem::create_symlink(t.dir.path() / "A/zeta.prn", t.dir.path() / "A/LINK.PRN");
    // A link counts as what it leads to: LINK.PRN reaches a file and is listed, this one reaches
    // nothing and is not.
    std::filesystem::create_symlink("/nowhere", t.dir.path() / "A/DANGLE.PRN");
    t.con.moveCursor(4, 1);
    t.con.listFiles("a:*.prn");
    EXPECT_EQ(t.row(4), "ALPHA   .PRN DUP     .PRN LINK    .PRN MID     .PRN ZETA    .PRN");
    EXPECT_EQ(t.con.cursorRow(), 5);
    EXPECT_EQ(t.con.cursorColumn(), 1);
}

TEST(DirectoryListing, StartsAtTheCursor) {
    TestConsole t;
    makeFiles(t, {"ONE.TXT", "TWO.TXT"});
    t.con.moveCursor(7, 20);
    t.con.listFiles("A:*.*");
    EXPECT_EQ(t.row(7), std::string(19, ' ') + "ONE     .TXT TWO     .TXT");
    EXPECT_EQ(t.con.cursorRow(), 8);
    EXPECT_EQ(t.con.cursorColumn(), 1);
}

TEST(DirectoryListing, FailuresWriteNothing) {
    TestConsole t;
    makeFiles(t, {"IRMA.TXT", ".profile"});
    t.dir.mkdir("B");
    t.con.moveCursor(4, 1);
    EXPECT_EQ(codeOf([&] { t.con.listFiles("A:*.PRN"); }), err::FileNotFound);
    // B has a folder without files, so no file is found; D, for which no folder is made here, is
    // not ready.
    EXPECT_EQ(codeOf([&] { t.con.listFiles("B:*.*"); }), err::FileNotFound);  // empty drive
    EXPECT_EQ(codeOf([&] { t.con.listFiles("D:*.*"); }), err::DiskNotReady);
    EXPECT_EQ(codeOf([&] { t.con.listFiles("5:*.*"); }), err::BadFileName);
    EXPECT_EQ(codeOf([&] { t.con.listFiles(":*.*"); }), err::BadFileName);
    EXPECT_EQ(codeOf([&] { t.con.listFiles("A:../*.*"); }), err::BadFileName);
    EXPECT_EQ(t.row(4), "");
    EXPECT_EQ(t.con.cursorRow(), 4);
    EXPECT_EQ(t.con.cursorColumn(), 1);
}

}  // namespace
