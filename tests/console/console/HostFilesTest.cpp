// Host files opened by path for runs without the screens: an output that takes its
// target's place only when complete, and the checks that keep a file being read safe.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>

#include "console/files/HostCalls.h"
#include "console/files/TextFile.h"
#include "console/values/ConsoleError.h"
#include "tests/support/TestConsole.h"

using namespace console;
using testing_support::codeOf;
using testing_support::entriesIn;
using testing_support::TestConsole;

namespace {

namespace fs = std::filesystem;

struct HostFiles : ::testing::Test {
    std::string path(const std::string& name) const { return (t.dir.path() / name).string(); }
    TestConsole t;
};

TEST_F(HostFiles, AnOutputTakesItsTargetsPlaceOnlyWhenClosed) {
    t.dir.write("OUT.CSV", "older\r\n");
    t.con.files().openHostOutput(2, path("OUT.CSV"), TextFile::Ending::Plain);
    t.con.writeItem(2, "new", After::EndLine);
    EXPECT_EQ(t.dir.read("OUT.CSV"), "older\r\n");
    t.con.files().close(2);
    EXPECT_EQ(t.dir.read("OUT.CSV"), "new\r\n");  // a plain ending: no Ctrl-Z
    EXPECT_EQ(entriesIn(t.dir.path()), 1) << "the new file was renamed, not copied";
    t.con.files().openHostOutput(2, path("NEW.PRN"));
    t.con.writeItem(2, "x", After::EndLine);
    t.con.files().close(2);
    EXPECT_EQ(t.dir.read("NEW.PRN"), "x\r\n\x1A");
}

// However the run stops short, the target keeps what it held and nothing is left beside it.
TEST_F(HostFiles, AnOutputNotClosedOnItsOwnLeavesTheTargetAsItWas) {
    t.dir.write("OUT.CSV", "older\r\n");
    const std::function<void()> stops[] = {
        [&] { t.con.closeAll(); },
        [&] { t.con.files().discardAll(); },
    };
    for (const auto& stop : stops) {
        t.con.files().openHostOutput(2, path("OUT.CSV"));
        t.con.writeItem(2, "half", After::EndLine);
        stop();
        EXPECT_FALSE(t.con.files().isOpen(2));
        EXPECT_EQ(t.dir.read("OUT.CSV"), "older\r\n");
        EXPECT_EQ(entriesIn(t.dir.path()), 1);
    }
    {
        TestConsole other;
        other.con.files().openHostOutput(2, path("OUT.CSV"));
        other.con.writeItem(2, "half", After::EndLine);
    }  // the console goes away with the file open
    EXPECT_EQ(t.dir.read("OUT.CSV"), "older\r\n");
    EXPECT_EQ(entriesIn(t.dir.path()), 1);
}

// Lines written as items and lines put together in place meet the full disk alike: it is
// raised at a hand-over, and again at every line after it.
TEST_F(HostFiles, AFullDiskLeavesTheTargetAsItWas) {
    t.dir.write("OUT.CSV", "older\r\n");
    struct rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    small.rlim_cur = TextFile::kPieceSize / 2;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string line(1000, 'x');
    for (const bool inPlace : {false, true}) {
        t.con.files().openHostOutput(2, path("OUT.CSV"));
        const auto writeLine = [&] {
            if (!inPlace) return t.con.writeItem(2, line, After::EndLine);
            char* const room = t.con.files().lineRoom(2, line.size());
            std::memcpy(room, line.data(), line.size());
            t.con.files().endLineAt(2, room + line.size());
        };
        std::optional<ErrorCode> code;
        for (int i = 0; i < 20000 && !code; ++i)
            code = codeOf(writeLine);
        EXPECT_EQ(code, err::DiskFull) << inPlace;
        EXPECT_EQ(codeOf(writeLine), err::DiskFull) << inPlace;
        t.con.files().discardAll();
        EXPECT_EQ(t.dir.read("OUT.CSV"), "older\r\n");
        EXPECT_EQ(entriesIn(t.dir.path()), 1);
    }
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldSignal);
}

// The host's calls as they were, whatever the test put in.
struct HostCallsRestored {
    ~HostCallsRestored() { hostCalls() = saved; }
    const HostCalls saved = hostCalls();
};

// Failures after every byte went out, which no device gives on demand: the sync, the close
// or the rename of the complete new file fails. The close reports it, the target keeps
// what it held, and nothing is left beside it.
TEST_F(HostFiles, AFinishThatFailsLeavesTheTargetAsItWas) {
    struct Case {
        const char* call;
        void (*fail)(HostCalls& calls);
        ErrorCode code;
    };
    const Case cases[] = {
        {"fsync", [](HostCalls& c) { c.fsync = [](int) { return errno = EIO, -1; }; },
         err::DiskMediaError},
        {"close",  // a network file system that finds the quota full only now
         [](HostCalls& c) { c.close = [](int fd) { return ::close(fd), errno = EDQUOT, -1; }; },
         err::DiskFull},
        {"rename",
         [](HostCalls& c) { c.rename = [](const char*, const char*) { return errno = EIO, -1; }; },
         err::DiskMediaError},
    };
    t.dir.write("OUT.CSV", "older\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        HostCallsRestored restored;
        t.con.files().openHostOutput(2, path("OUT.CSV"));
        t.con.writeItem(2, "new", After::EndLine);
        c.fail(hostCalls());
        EXPECT_EQ(codeOf([&] { t.con.files().close(2); }), c.code);
        EXPECT_FALSE(t.con.files().isOpen(2));
        EXPECT_EQ(t.dir.read("OUT.CSV"), "older\r\n");
        EXPECT_EQ(entriesIn(t.dir.path()), 1);
    }
}

TEST_F(HostFiles, TheTargetKeepsItsPermissionsAndItsLinks) {
    t.dir.write("real/OUT.CSV", "older");
    fs::permissions(t.dir.path() / "real/OUT.CSV",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(t.dir.path() / "real/OUT.CSV", t.dir.path() / "LINK.CSV");
    t.con.files().openHostOutput(2, path("LINK.CSV"), TextFile::Ending::Plain);
    t.con.writeItem(2, "new");
    t.con.files().close(2);
    EXPECT_TRUE(fs::is_symlink(t.dir.path() / "LINK.CSV"));
    EXPECT_EQ(t.dir.read("real/OUT.CSV"), "new");
    EXPECT_EQ(fs::status(t.dir.path() / "real/OUT.CSV").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Opening a file being read for output would empty it, or, with the output replacing it,
// take it away under the reader.
TEST_F(HostFiles, AFileBeingReadIsNeverTheOutput) {
    t.dir.write("IN.TXT", "in\n");
    fs::create_symlink(t.dir.path() / "IN.TXT", t.dir.path() / "ALSO.TXT");
    t.con.files().openHostInput(1, path("IN.TXT"));
    EXPECT_EQ(codeOf([&] { t.con.files().openHostOutput(2, path("IN.TXT")); }),
              err::FileAlreadyOpen);
    EXPECT_EQ(codeOf([&] { t.con.files().openHostOutput(2, path("ALSO.TXT")); }),
              err::FileAlreadyOpen);
    EXPECT_FALSE(t.con.files().isOpen(2));
    EXPECT_EQ(t.con.readLine(1), "in");
    EXPECT_EQ(entriesIn(t.dir.path()), 2);
}

TEST_F(HostFiles, FailuresToOpen) {
    t.dir.mkdir("folder");
    EXPECT_EQ(codeOf([&] { t.con.files().openHostInput(1, path("MISSING.TXT")); }),
              err::FileNotFound);
    EXPECT_EQ(codeOf([&] { t.con.files().openHostInput(1, path("folder")); }), err::FileNotFound);
    EXPECT_EQ(codeOf([&] { t.con.files().openHostOutput(2, path("folder")); }),
              err::DiskWriteProtect);
    EXPECT_EQ(codeOf([&] { t.con.files().openHostOutput(2, path("nowhere/OUT.CSV")); }),
              err::PathNotFound);
    EXPECT_FALSE(t.con.files().isOpen(1));
    EXPECT_FALSE(t.con.files().isOpen(2));
    EXPECT_EQ(entriesIn(t.dir.path()), 1);
}

}  // namespace
