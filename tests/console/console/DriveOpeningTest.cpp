// Files opened by drive name through the console: host files found, new files created as
// typed, links followed, and nothing typed reaching outside the drive folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "console/values/ConsoleError.h"
#include "tests/support/TestConsole.h"

using namespace console;
using testing_support::codeOf;
using testing_support::TestConsole;

namespace {

TEST(DriveSet, OpeningFindsHostFilesAndCreatesNewOnesAsTyped) {
    TestConsole t;
    t.dir.write("A/irma.txt", "ONE\r\n");
    t.con.openInput(1, "A:IRMA.TXT");
    EXPECT_EQ(t.con.readLine(1), "ONE");
    t.con.openOutput(2, "a:Out.Prn");
    t.con.closeAll();
    EXPECT_TRUE(std::filesystem::exists(t.dir.path() / "A/Out.Prn"));
    // An existing file is emptied under its own host name, not created again.
    t.con.openOutput(2, "A:OUT.PRN");
    t.con.closeAll();
    EXPECT_FALSE(std::filesystem::exists(t.dir.path() / "A/OUT.PRN"));
    EXPECT_EQ(t.dir.read("A/Out.Prn"), "\x1A");
}

TEST(DriveSet, NothingTypedLeavesTheDriveFolders) {
    TestConsole t;
    t.dir.mkdir("A/SUB");
    t.dir.write("SECRET.TXT", "outside");
    t.dir.write("A/SUB/X.TXT", "below");
    for (const char* name :
         {"A:../SECRET.TXT", "A:..\\SECRET.TXT", "A:SUB/X.TXT", "A:..", "A:/etc/passwd", "A:SUB"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(codeOf([&] { t.con.openInput(1, name); }),
                  name == std::string("A:SUB") ? err::FileNotFound : err::BadFileName);
        EXPECT_EQ(codeOf([&] { t.con.openOutput(2, name); }),
                  name == std::string("A:SUB") ? err::DiskWriteProtect : err::BadFileName);
    }
    EXPECT_EQ(t.dir.read("SECRET.TXT"), "outside");
}

TEST(DriveSet, LinksInsideADriveFolderAreFollowed) {
    TestConsole t;
    t.dir.write("shared/data.txt", "LINKED\r\n");
    t.dir.mkdir("A");
    std::filesystem::create_symlink(t.dir.path() / "shared/data.txt", t.dir.path() / "A/LINK.TXT");
    std::filesystem::create_directory_symlink(t.dir.path() / "shared", t.dir.path() / "B");
    t.con.openInput(1, "A:LINK.TXT");
    EXPECT_EQ(t.con.readLine(1), "LINKED");
    t.con.openInput(2, "B:DATA.TXT");
    EXPECT_EQ(t.con.readLine(2), "LINKED");
}

}  // namespace
