// Drives as folders of the start directory; host files found by name without regard to
// case; new files created as typed; nothing typed reaches outside the drive folders.
#include <gtest/gtest.h>

#include <filesystem>

#include "console/files/DriveSet.h"
#include "console/values/ConsoleError.h"
#include "tests/support/TestConsole.h"

using namespace console;
using testing_support::codeOf;
using testing_support::TempDir;
using testing_support::TestConsole;

namespace {

TEST(DriveSet, DriveFoldersInEitherCaseThePreferredOneUpperCase) {
    TempDir dir;
    dir.mkdir("a");
    dir.mkdir("B");
    dir.mkdir("b");
    // A regular file named C must not pass for a drive, so asking for C gives the same error as D,
    // which does not exist.
    dir.write("C", "a file named like a drive is no drive");
    const DriveSet drives(dir.path());
    EXPECT_EQ(drives.driveFolder('A'), dir.path() / "a");
    EXPECT_EQ(drives.driveFolder('B'), dir.path() / "B");
    EXPECT_EQ(drives.driveFolder('b'), dir.path() / "B");
    EXPECT_EQ(codeOf([&] { drives.driveFolder('C'); }), err::DiskNotReady);
    EXPECT_EQ(codeOf([&] { drives.driveFolder('D'); }), err::DiskNotReady);
    // A letter beyond D is reported here as a drive that is not ready. In a typed name the same
    // letter is refused earlier, as a bad file name.
    EXPECT_EQ(codeOf([&] { drives.driveFolder('E'); }), err::DiskNotReady);
}

TEST(DriveSet, HostFilesMatchWithoutRegardToCasePreferringTheExactSpelling) {
    TempDir dir;
    dir.write("a/irma.txt", "x");
    dir.write("a/Data.Prn", "x");
    // Two host files that differ only in case: "both.txt" gets the one spelled exactly so, while
    // "Both.txt" equals neither and gets BOTH.TXT.
    dir.write("a/BOTH.TXT", "x");
    dir.write("a/both.txt", "x");
    const DriveSet drives(dir.path());
    EXPECT_EQ(drives.hostPath(parseDriveName("A:IRMA.TXT")), dir.path() / "a/irma.txt");
    EXPECT_EQ(drives.hostPath(parseDriveName("a:data.prn")), dir.path() / "a/Data.Prn");
    EXPECT_EQ(drives.hostPath(parseDriveName("A:both.txt")), dir.path() / "a/both.txt");
    EXPECT_EQ(drives.hostPath(parseDriveName("A:Both.txt")), dir.path() / "a/BOTH.TXT");
    // No such file: the name as typed, inside the drive folder.
    EXPECT_EQ(drives.hostPath(parseDriveName("A:New.Txt")), dir.path() / "a/New.Txt");
    // The point with nothing after it is dropped, so the host file would be NOEXT.
    EXPECT_EQ(drives.hostPath(parseDriveName("A:NOEXT.")), dir.path() / "a/NOEXT");
}

TEST(DriveSet, OpeningFindsHostFilesAndCreatesNewOnesAsTyped) {
    TestConsole t;
    t.dir.write("A/irma.txt", "ONE\r\n");
    t.con.openInput(1, "A:IRMA.TXT");
    EXPECT_EQ(t.con.readLine(1), "ONE");
    t.con.openOutput(2, "a:Out.Prn");
    // Closing comes before looking at the folder, and it also frees number 2 for the second
    // opening.
    t.con.closeAll();
    EXPECT_TRUE(std::filesystem::exists(t.dir.path() / "A/Out.Prn"));
    // An existing file is emptied under its own host name, not created again.
    t.con.openOutput(2, "A:OUT.PRN");
    t.con.closeAll();
    EXPECT_FALSE(std::filesystem::exists(t.dir.path() / "A/OUT.PRN"));
    // Nothing was printed to the file, so it holds just the end mark 0x1A written on closing. Both
    // openings wrote one; a single mark shows that the second emptied the file instead of
    // appending.
    EXPECT_EQ(t.dir.read("A/Out.Prn"), "\x1A");
}

TEST(DriveSet, NothingTypedLeavesTheDriveFolders) {
    TestConsole t;
    t.dir.mkdir("A/SUB");
    t.dir.write("SECRET.TXT", "outside");
    t.dir.write("A/SUB/X.TXT", "below");
    // Names with path characters fail the name check for reading and writing alike. "A:SUB" is a
    // valid name that happens to be a folder, so it gets past that check and fails later: not
    // found for input, write-protected for output.
    for (const char* name :
         {"A:../SECRET.TXT", "A:..\\SECRET.TXT", "A:SUB/X.TXT", "A:..", "A:/etc/passwd", "A:SUB"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(codeOf([&] { t.con.openInput(1, name); }),
                  name == std::string("A:SUB") ? err::FileNotFound : err::BadFileName);
        EXPECT_EQ(codeOf([&] { t.con.openOutput(2, name); }),
                  name == std::string("A:SUB") ? err::DiskWriteProtect : err::BadFileName);
    }
    // The attempts to open for output would have emptied this file had one of them reached it.
    EXPECT_EQ(t.dir.read("SECRET.TXT"), "outside");
}

TEST(DriveSet, LinksInsideADriveFolderAreFollowed) {
    TestConsole t;
    t.dir.write("shared/data.txt", "LINKED\r\n");
    t.dir.mkdir("A");
    // One link is a file inside drive A, the other is drive B itself. Both lead outside the drive
    // folders and still work, because the limit applies to what is typed, not to how the folders
    // are set up.
    std::filesystem::create_symlink(t.dir.path() / "shared/data.txt", t.dir.path() / "A/LINK.TXT");
    std::filesystem::create_directory_symlink(t.dir.path() / "shared", t.dir.path() / "B");
    t.con.openInput(1, "A:LINK.TXT");
    EXPECT_EQ(t.con.readLine(1), "LINKED");
    t.con.openInput(2, "B:DATA.TXT");
    EXPECT_EQ(t.con.readLine(2), "LINKED");
}

TEST(DriveSet, SameFileByIdentityNotBySpelling) {
    TempDir dir;
    dir.write("A/irma.txt", "x");
    dir.write("A/other.txt", "x");
    // Makes one file reachable through two drives, so comparing the names alone would give the
    // wrong answer for A and C.
    std::filesystem::create_directory_symlink(dir.path() / "A", dir.path() / "C");
    const DriveSet drives(dir.path());
    EXPECT_TRUE(drives.sameFile("A:IRMA.TXT", "a:irma.txt"));
    EXPECT_TRUE(drives.sameFile("A:IRMA.TXT", "C:IRMA.TXT"));  // C is a link to A
    EXPECT_FALSE(drives.sameFile("A:IRMA.TXT", "A:OTHER.TXT"));
    EXPECT_FALSE(drives.sameFile("A:IRMA.TXT", "B:IRMA.TXT"));     // no drive B
    // Even equal spellings are not the same file while no such file exists. A caller cannot use
    // this to compare the names of files yet to be created.
    EXPECT_FALSE(drives.sameFile("A:NEW.TXT", "A:NEW.TXT"));       // no such file
    // A malformed name gives false here, not the error that opening it would raise.
    EXPECT_FALSE(drives.sameFile("A:IRMA.TXT", "A:../IRMA.TXT"));  // not a name
}

}  // namespace
