// Drives as folders of the start directory, and host files found by name without regard to
// case.
#include <gtest/gtest.h>

#include <filesystem>

#include "console/files/DriveSet.h"
#include "console/values/ConsoleError.h"
#include "tests/support/CodeOf.h"
#include "tests/support/TempDir.h"

using namespace console;
using testing_support::codeOf;
using testing_support::TempDir;

namespace {

// Folders B and b must be able to exist side by side, so this test needs a host file system that
// tells case apart.
TEST(DriveSet, DriveFoldersInEitherCaseThePreferredOneUpperCase) {
    TempDir dir;
    dir.mkdir("a");
    dir.mkdir("B");
    dir.mkdir("b");
    dir.write("C", "a file named like a drive is no drive");
    const DriveSet drives(dir.path());
    EXPECT_EQ(drives.driveFolder('A'), dir.path() / "a");
    EXPECT_EQ(drives.driveFolder('B'), dir.path() / "B");
    EXPECT_EQ(drives.driveFolder('b'), dir.path() / "B");
    // C is there but is a plain file, D is missing, and E is beyond the drive letters; all three
    // give the same code.
    EXPECT_EQ(codeOf([&] { drives.driveFolder('C'); }), err::DiskNotReady);
    EXPECT_EQ(codeOf([&] { drives.driveFolder('D'); }), err::DiskNotReady);
    EXPECT_EQ(codeOf([&] { drives.driveFolder('E'); }), err::DiskNotReady);
}

TEST(DriveSet, HostFilesMatchWithoutRegardToCasePreferringTheExactSpelling) {
    TempDir dir;
    dir.write("a/irma.txt", "x");
    dir.write("a/Data.Prn", "x");
    dir.write("a/BOTH.TXT", "x");
    dir.write("a/both.txt", "x");
    const DriveSet drives(dir.path());
    EXPECT_EQ(drives.hostPath(parseDriveName("A:IRMA.TXT")), dir.path() / "a/irma.txt");
    EXPECT_EQ(drives.hostPath(parseDriveName("a:data.prn")), dir.path() / "a/Data.Prn");
    EXPECT_EQ(drives.hostPath(parseDriveName("A:both.txt")), dir.path() / "a/both.txt");
    // Neither file has this exact spelling and both match without regard to case; fixing BOTH.TXT
    // as the winner keeps the answer from depending on the order in which the host lists the
    // folder.
    EXPECT_EQ(drives.hostPath(parseDriveName("A:Both.txt")), dir.path() / "a/BOTH.TXT");
    // No such file: the name as typed, inside the drive folder.
    EXPECT_EQ(drives.hostPath(parseDriveName("A:New.Txt")), dir.path() / "a/New.Txt");
    // A point with nothing after it parses to an empty extension, and the host name is then built
    // without the point.
    EXPECT_EQ(drives.hostPath(parseDriveName("A:NOEXT.")), dir.path() / "a/NOEXT");
}

TEST(DriveSet, SameFileByIdentityNotBySpelling) {
    TempDir dir;
    dir.write("A/irma.txt", "x");
    dir.write("A/other.txt", "x");
    std::filesystem::create_directory_symlink(dir.path() / "A", dir.path() / "C");
    const DriveSet drives(dir.path());
    EXPECT_TRUE(drives.sameFile("A:IRMA.TXT", "a:irma.txt"));
    EXPECT_TRUE(drives.sameFile("A:IRMA.TXT", "C:IRMA.TXT"));  // C is a link to A
    EXPECT_FALSE(drives.sameFile("A:IRMA.TXT", "A:OTHER.TXT"));
    EXPECT_FALSE(drives.sameFile("A:IRMA.TXT", "B:IRMA.TXT"));     // no drive B
    // Equal spelling is not enough: with no file there, no identity can be compared.
    EXPECT_FALSE(drives.sameFile("A:NEW.TXT", "A:NEW.TXT"));       // no such file
    // parseDriveName throws for a path character, but sameFile has to answer false; an exception
    // escaping here would fail the test.
    EXPECT_FALSE(drives.sameFile("A:IRMA.TXT", "A:../IRMA.TXT"));  // not a name
}

}  // namespace
