// The rules host files are kept by, at their own level: whether a new file may be made at a
// path, a replacement that takes its target's place only when put there, and an append that
// a failed run takes back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "console/files/Creatable.h"
#include "console/files/Replacement.h"
#include "console/files/UndoableAppend.h"
#include "tests/support/TempDir.h"

using namespace console;
using testing_support::entriesIn;
using testing_support::TempDir;

namespace {

namespace fs = std::filesystem;

// Asked before anything is done that a refusal would waste (a layout marked on the screens).
TEST(FileRules, WhetherANewFileMayBeMadeThere) {
    TempDir dir;
    dir.write("old/FILE.CSV", "x");
    dir.mkdir("closed");
    fs::permissions(dir.path() / "closed", fs::perms::owner_read | fs::perms::owner_exec);
    const struct {
        const char* path;
        Creatable answer;
    } cases[] = {
        {"NEW.CSV", Creatable::Yes},
        {"old/FILE.CSV", Creatable::Yes},  // replaced, as any file may be
        {"nowhere/NEW.CSV", Creatable::NoFolder},
        {"old/FILE.CSV/NEW.CSV", Creatable::NoFolder},
        {"old", Creatable::FolderInTheWay},
        {"closed/NEW.CSV", ::geteuid() == 0 ? Creatable::Yes : Creatable::NotPermitted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(canCreate(dir.path() / c.path), c.answer);
    }
    EXPECT_EQ(canCreate("NEW.CSV"), Creatable::Yes) << "a bare name is in the working folder";
    EXPECT_EQ(whyNot(Creatable::NoFolder), "no such folder");
    EXPECT_EQ(whyNot(Creatable::Yes), "");
}

// A read-only file is one the user may not write, unless the user is root, who may, as
// opening it for output would let root.
TEST(FileRules, WhetherAFileThereMayBeWritten) {
    TempDir dir;
    dir.write("OPEN.TXT", "x");
    dir.write("READONLY.TXT", "x");
    fs::permissions(dir.path() / "READONLY.TXT", fs::perms(0444));
    EXPECT_EQ(writeRefusal(dir.path() / "OPEN.TXT"), 0);
    EXPECT_EQ(writeRefusal(dir.path() / "NEW.TXT"), 0) << "nothing there yet";
    EXPECT_EQ(writeRefusal(dir.path() / "READONLY.TXT"), ::geteuid() == 0 ? 0 : EACCES);
}

// The new file stands beside the target until it is put in place; dropped, it is gone.
TEST(FileRules, AReplacementTakesTheTargetsPlaceOnlyWhenPutThere) {
    TempDir dir;
    dir.write("OUT.TXT", "old");
    fs::permissions(dir.path() / "OUT.TXT", fs::perms(0640));
    for (const bool put : {false, true}) {
        SCOPED_TRACE(put ? "put in place" : "dropped");
        {
            Replacement replacement;
            const int fd = replacement.create(dir.path() / "OUT.TXT");
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::write(fd, "new", 3), 3);
            EXPECT_EQ(replacement.keepAttributes(false), 0);
            ::close(fd);
            EXPECT_TRUE(replacement.pending());
            EXPECT_EQ(entriesIn(dir.path()), 2);
            EXPECT_EQ(dir.read("OUT.TXT"), "old");
            if (put) {
                EXPECT_EQ(replacement.putInPlace(), 0);
            }
        }
        EXPECT_EQ(dir.read("OUT.TXT"), put ? "new" : "old");
        EXPECT_EQ(fs::status(dir.path() / "OUT.TXT").permissions(), fs::perms(0640));
        EXPECT_EQ(entriesIn(dir.path()), 1);
    }
}

// Root may give the new file the old one's owner; without being asked it stays root's.
TEST(FileRules, AReplacementKeepsTheOwnerWhenAsked) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file away";
    TempDir dir;
    dir.write("OUT.TXT", "old");
    ASSERT_EQ(::chown((dir.path() / "OUT.TXT").c_str(), 4321, 4321), 0);
    for (const bool owner : {false, true}) {
        Replacement replacement;
        const int fd = replacement.create(dir.path() / "OUT.TXT");
        ASSERT_GE(fd, 0);
        EXPECT_EQ(replacement.keepAttributes(owner), 0);
        struct stat info {};
        ASSERT_EQ(::fstat(fd, &info), 0);
        ::close(fd);
        EXPECT_EQ(info.st_uid, owner ? 4321u : 0u);
    }
}

// A file found is cut back to its length; one the run made is removed, unless another run
// printed into it before this one held it, or its name reaches another file by now; a pipe
// has its bytes as they go. A signal's handler takes back every file still noted, and one
// that the run kept is no longer noted.
TEST(FileRules, AnUndoneAppendLeavesTheFileAsItWas) {
    TempDir dir;
    dir.write("pages.out", "older pages\r\n");
    dir.write("printed.out", "another run's pages\r\n");
    ASSERT_EQ(::mkfifo((dir.path() / "pipe").c_str(), 0600), 0);
    const auto append = [&](const char* name) {
        return ::open((dir.path() / name).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK,
                      0600);
    };
    const int reader = ::open((dir.path() / "pipe").c_str(), O_RDONLY | O_NONBLOCK);
    const int fds[] = {append("pages.out"), append("new.out"), append("printed.out"),
                       append("moved.out"), append("pipe")};
    UndoableAppend found(fds[0], (dir.path() / "pages.out").string(), false);
    UndoableAppend made(fds[1], (dir.path() / "new.out").string(), true);
    UndoableAppend madeThenPrinted(fds[2], (dir.path() / "printed.out").string(), true);
    UndoableAppend moved(fds[3], (dir.path() / "moved.out").string(), true);
    UndoableAppend pipe(fds[4], (dir.path() / "pipe").string(), false);
    EXPECT_EQ(pipe.gate(), nullptr) << "a pipe has its bytes as they go";
    for (const int fd : fds)
        ASSERT_EQ(::write(fd, "a torn pa", 9), 9);
    fs::rename(dir.path() / "moved.out", dir.path() / "elsewhere.out");
    dir.write("moved.out", "somebody else's");
    for (UndoableAppend* undo : {&found, &made, &madeThenPrinted, &moved, &pipe})
        undo->undo();
    EXPECT_EQ(dir.read("pages.out"), "older pages\r\n");
    EXPECT_FALSE(fs::exists(dir.path() / "new.out"));
    EXPECT_EQ(dir.read("printed.out"), "another run's pages\r\n");
    EXPECT_EQ(dir.read("moved.out"), "somebody else's");
    EXPECT_EQ(dir.read("elsewhere.out"), "");

    // As a signal's handler takes them back: only what is still noted.
    dir.write("kept.out", "kept ");
    dir.write("noted.out", "noted ");
    const int keptFd = append("kept.out"), notedFd = append("noted.out");
    { UndoableAppend kept(keptFd, (dir.path() / "kept.out").string(), false); }
    UndoableAppend noted(notedFd, (dir.path() / "noted.out").string(), false);
    ASSERT_EQ(::write(keptFd, "pages", 5), 5);
    ASSERT_EQ(::write(notedFd, "pages", 5), 5);
    UndoableAppend::undoAllNoted();
    EXPECT_EQ(dir.read("kept.out"), "kept pages");
    EXPECT_EQ(dir.read("noted.out"), "noted ");
    for (const int fd : {fds[0], fds[1], fds[2], fds[3], fds[4], keptFd, notedFd, reader})
        ::close(fd);
}

}  // namespace
