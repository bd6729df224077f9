// How host failures reach the programs as error codes: the errno table, and real failures
// (missing drives and files, a full device, a name the host refuses, a protected folder).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "console/WaitWithScreen.h"
#include "console/files/DirectoryListing.h"
#include "console/files/FileSink.h"
#include "console/files/HostError.h"
#include "console/files/TextFile.h"
#include "console/files/TextFiles.h"
#include "console/values/ConsoleError.h"
#include "tests/support/TestConsole.h"

using namespace console;
using testing_support::codeOf;
using testing_support::TempDir;
using testing_support::TestConsole;

namespace {

struct ErrnoCase {
    int error;
    HostAction action;
    ErrorCode code;
};

const ErrnoCase kErrnoCases[] = {
    {ENOENT, HostAction::OpenInput, err::FileNotFound},
    {ENOENT, HostAction::OpenOutput, err::PathNotFound},  // a link to a folder not there
    {ENOENT, HostAction::List, err::DiskNotReady},        // the drive folder went away
    {ENOTDIR, HostAction::OpenInput, err::PathNotFound},
    {ENOSPC, HostAction::Write, err::DiskFull},
    {EDQUOT, HostAction::Close, err::DiskFull},
    {EFBIG, HostAction::Write, err::DiskFull},
    {EROFS, HostAction::OpenOutput, err::DiskWriteProtect},
    {EACCES, HostAction::OpenOutput, err::DiskWriteProtect},
    {EPERM, HostAction::OpenOutput, err::DiskWriteProtect},
    {EACCES, HostAction::OpenInput, err::DiskWriteProtect},
    {EISDIR, HostAction::OpenInput, err::FileNotFound},
    {EISDIR, HostAction::OpenOutput, err::DiskWriteProtect},
    {EIO, HostAction::Read, err::DiskMediaError},
    {EIO, HostAction::Write, err::DiskMediaError},
    {ENAMETOOLONG, HostAction::OpenInput, err::BadFileName},
    {EINVAL, HostAction::OpenOutput, err::BadFileName},
    {EINVAL, HostAction::Write, err::DeviceIOError},
    {ELOOP, HostAction::OpenInput, err::BadFileName},
    {EMFILE, HostAction::OpenInput, err::TooManyFiles},
    {ENFILE, HostAction::OpenOutput, err::TooManyFiles},
    {ENXIO, HostAction::OpenOutput, err::DeviceUnavailable},
    {EPIPE, HostAction::Write, err::DeviceFault},  // the reader of a pipe went away
    {EPIPE, HostAction::Close, err::DeviceFault},
    {EFBIG, HostAction::Close, err::DiskFull},          // the file-size limit
    {ETIMEDOUT, HostAction::Read, err::DeviceTimeout},  // a pipe or device that stalled
    {ETIMEDOUT, HostAction::Write, err::DeviceTimeout},
    {EBUSY, HostAction::Write, err::DeviceIOError},  // anything else
};

TEST(HostErrors, ErrnoTable) {
    for (const auto& c : kErrnoCases) {
        SCOPED_TRACE(std::to_string(c.error) + " " + std::to_string(static_cast<int>(c.action)));
        EXPECT_EQ(hostErrorCode(c.error, c.action), c.code);
    }
}

TEST(HostErrors, MissingDriveFolderIsNotReady) {
    TestConsole t;
    EXPECT_EQ(codeOf([&] { t.con.openInput(1, "C:IRMA.TXT"); }), err::DiskNotReady);
    EXPECT_EQ(codeOf([&] { t.con.openOutput(2, "C:OUT.PRN"); }), err::DiskNotReady);
    EXPECT_EQ(codeOf([&] { t.con.listFiles("C:*.*"); }), err::DiskNotReady);
    // The name is checked first: a bad name on a missing drive is a bad name.
    EXPECT_EQ(codeOf([&] { t.con.openInput(1, "C:../X"); }), err::BadFileName);
}

TEST(HostErrors, MissingFileIsNotFoundAndLeavesTheNumberClosed) {
    TestConsole t;
    t.dir.mkdir("A");
    EXPECT_EQ(codeOf([&] { t.con.openInput(1, "A:IRMA.TXT"); }), err::FileNotFound);
    EXPECT_FALSE(t.con.files().isOpen(1));
    EXPECT_FALSE(std::filesystem::exists(t.dir.path() / "A/IRMA.TXT"));
}

// Every failure tells what was being done and which file it concerns, so that a caller can
// tell failures apart without reading their words.
TEST(HostErrors, FailuresTellWhatWasBeingDoneAndWhichFile) {
    TestConsole t;
    t.dir.mkdir("A");
    t.dir.write("A/IN.TXT", "ONE\r\n");
    t.con.openInput(3, "A:IN.TXT");
    t.con.readLine(3);
    struct Case {
        const char* what;
        std::function<void()> action;
        Operation operation;
        int number;
        std::string name;
    };
    const Case cases[] = {
        {"opening a missing file", [&] { t.con.openInput(1, "A:NONE.TXT"); }, Operation::Open, 1,
         "A:NONE.TXT"},
        {"opening a number already open", [&] { t.con.openOutput(3, "A:OUT.PRN"); },
         Operation::Open, 3, "A:OUT.PRN"},
        {"a name that is no name", [&] { t.con.openOutput(2, "A:BAD?.PRN"); }, Operation::Open, 0,
         "A:BAD?.PRN"},
        {"a drive with no disk", [&] { t.con.openInput(1, "C:IN.TXT"); }, Operation::List, 0, "C:"},
        {"reading past the end", [&] { t.con.readLine(3); }, Operation::Read, 3, "A:IN.TXT"},
        {"writing to an input file", [&] { t.con.writeItem(3, "X"); }, Operation::Write, 3, ""},
        {"closing a number not open", [&] { t.con.files().close(9); }, Operation::Close, 9, ""},
        {"a listing that matches nothing", [&] { t.con.listFiles("A:*.XYZ"); }, Operation::List, 0,
         "A:*.XYZ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto failure = testing_support::failureOf(c.action);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->operation(), c.operation);
        EXPECT_EQ(failure->file().number, c.number);
        EXPECT_EQ(failure->file().name, c.name);
    }
}

// A link to /dev/full accepts the open and refuses every byte with ENOSPC.
class FullDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
        t.dir.mkdir("A");
        std::filesystem::create_symlink("/dev/full", t.dir.path() / "A/FULL.PRN");
        t.con.openOutput(2, "A:FULL.PRN");
    }
    TestConsole t;
};

TEST_F(FullDisk, AFailureThatShowsOnlyAtCloseIsReported) {
    t.con.writeItem(2, "ONE LINE", After::EndLine);  // still in the buffer
    EXPECT_EQ(codeOf([&] { t.con.closeAll(); }), err::DiskFull);
    EXPECT_FALSE(t.con.files().isOpen(2));
    EXPECT_EQ(codeOf([&] { t.con.closeAll(); }), std::nullopt);  // closed all the same
}

// The host's refusals of a write and of the close name the file and what was being done.
TEST_F(FullDisk, TheWriteAndTheCloseThatFailSaySo) {
    t.con.writeItem(2, "ONE LINE", After::EndLine);
    const auto closing = testing_support::failureOf([&] { t.con.files().close(2); });
    ASSERT_TRUE(closing);
    EXPECT_EQ(closing->operation(), Operation::Close);
    EXPECT_EQ(closing->file().number, 2);
    EXPECT_EQ(closing->file().name, "A:FULL.PRN");
    t.con.openOutput(2, "A:FULL.PRN");
    const std::string piece(console::TextFile::kPieceSize, 'x');
    std::optional<console::ConsoleError> writing;
    for (int i = 0; i < 8 && !writing; ++i)
        writing = testing_support::failureOf([&] { t.con.writeItem(2, piece); });
    ASSERT_TRUE(writing);
    EXPECT_EQ(writing->code(), err::DiskFull);
    EXPECT_EQ(writing->operation(), Operation::Write);
    EXPECT_EQ(writing->file().number, 2);
}

TEST_F(FullDisk, WritingRaisesOnceAPieceGoesOutAndEveryWriteAfter) {
    const std::string line(1000, 'x');
    const int lines = static_cast<int>(console::TextFile::kPieceSize / line.size()) + 2;
    std::optional<ErrorCode> code;
    for (int i = 0; i < lines && !code; ++i)
        code = codeOf([&] { t.con.writeItem(2, line, After::EndLine); });
    EXPECT_EQ(code, err::DiskFull);
    EXPECT_EQ(codeOf([&] { t.con.writeItem(2, "X"); }), err::DiskFull);
    EXPECT_EQ(codeOf([&] { t.con.endLine(2); }), err::DiskFull);
    // Already reported: closing does not report it a second time.
    EXPECT_EQ(codeOf([&] { t.con.closeAll(); }), std::nullopt);
}

// A regular file that the host stops taking part of the way through. Its pieces are written
// behind the program, so the failure shows at a later hand-over: with at most two pieces
// queued, by the fifth piece at the latest.
TEST(HostErrors, AFailureBehindTheProgramIsReportedAtALaterWrite) {
    struct rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    small.rlim_cur = 3 * console::TextFile::kPieceSize / 2;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    TestConsole t;
    t.dir.mkdir("A");
    t.con.openOutput(2, "A:BIG.PRN");
    const std::string line(1000, 'x');
    const int lines = static_cast<int>(8 * console::TextFile::kPieceSize / line.size());
    std::optional<ErrorCode> code;
    for (int i = 0; i < lines && !code; ++i)
        code = codeOf([&] { t.con.writeItem(2, line, After::EndLine); });
    const auto again = codeOf([&] { t.con.writeItem(2, "X"); });
    const auto closing = codeOf([&] { t.con.closeAll(); });
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_EQ(code, err::DiskFull);
    EXPECT_EQ(again, err::DiskFull);
    EXPECT_EQ(closing, std::nullopt);  // reported already
    EXPECT_FALSE(t.con.files().isOpen(2));
}

TEST_F(FullDisk, TheOtherFilesAreClosedWhenOneFails) {
    t.dir.write("A/IN.TXT", "IN\r\n");
    t.con.openOutput(1, "A:OK.PRN");
    t.con.openInput(3, "A:IN.TXT");
    t.con.writeItem(1, "KEPT", After::EndLine);
    t.con.writeItem(2, "LOST", After::EndLine);
    EXPECT_EQ(codeOf([&] { t.con.closeAll(); }), err::DiskFull);
    EXPECT_EQ(t.dir.read("A/OK.PRN"), "KEPT\r\n\x1A");
    EXPECT_FALSE(t.con.files().isOpen(3));
}

// Pipes and FIFOs whose partner is missing or gone, and the file-size limit, on an output
// file and on the printer. Broken pipes and the limit are signals the programs ignore, so
// that the write fails and is reported.
class PipesAndLimits : public ::testing::Test {
  protected:
    void SetUp() override {
        oldPipe_ = std::signal(SIGPIPE, SIG_IGN);
        oldSize_ = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit_), 0);
        t.dir.mkdir("A");
    }
    void TearDown() override {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGPIPE, oldPipe_);
        std::signal(SIGXFSZ, oldSize_);
    }
    std::filesystem::path fifo(const std::string& name) {
        const auto path = t.dir.path() / name;
        EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
        return path;
    }
    // A reader that opens the FIFO and goes away once the writer has opened it too.
    struct GoneReader {
        explicit GoneReader(const std::filesystem::path& path)
            : fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK)) {}
        void leave() { ::close(fd); }
        int fd;
    };
    void limitFileSize(rlim_t bytes) {
        struct rlimit small = limit_;
        small.rlim_cur = bytes;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    // The printer waits as the console's printer does, giving up on a host that stalls.
    std::optional<ErrorCode> codeOfPrinting(const std::filesystem::path& path,
                                            const std::function<void()>& after) {
        WaitWithScreen wait(t.backend, t.con.screen(), t.setup().waitLimits);
        FileSink sink(path, wait);
        return codeOf([&] {
            sink.write("first bytes");
            after();
            sink.write(std::string(100000, 'x'));
            sink.flush();
        });
    }

    TestConsole t;
    struct rlimit limit_ {};
    void (*oldPipe_)(int) = nullptr;
    void (*oldSize_)(int) = nullptr;
};

TEST_F(PipesAndLimits, EachFailureHasItsCode) {
    const std::string line(3000, 'x');
    struct Case {
        const char* what;
        std::function<std::optional<ErrorCode>()> code;
        ErrorCode expected;
    };
    const Case cases[] = {
        {"an output FIFO that nobody comes to read",
         [&] {
             fifo("A/NOBODY.PRN");
             return codeOf([&] { t.con.openOutput(2, "A:NOBODY.PRN"); });
         },
         err::DeviceTimeout},
        {"an input FIFO that nobody comes to write",
         [&] {
             fifo("A/NOBODY.TXT");
             t.con.openInput(1, "A:NOBODY.TXT");
             return codeOf([&] { t.con.atEnd(1); });
         },
         err::DeviceTimeout},
        {"an output FIFO whose reader went away",
         [&] {
             GoneReader reader(fifo("A/GONE.PRN"));
             t.con.openOutput(2, "A:GONE.PRN");
             reader.leave();
             t.con.writeItem(2, line, After::EndLine);
             return codeOf([&] { t.con.closeAll(); });
         },
         err::DeviceFault},
        {"an output file past the file-size limit",
         [&] {
             limitFileSize(1000);
             t.con.openOutput(2, "A:BIG.PRN");
             t.con.writeItem(2, line, After::EndLine);
             return codeOf([&] { t.con.closeAll(); });
         },
         err::DiskFull},
        {"a printer FIFO that nobody comes to read",
         [&] { return codeOfPrinting(fifo("nobody.out"), [] {}); }, err::DeviceTimeout},
        {"a printer FIFO whose reader went away",
         [&] {
             GoneReader reader(fifo("gone.out"));
             return codeOfPrinting(t.dir.path() / "gone.out", [&] { reader.leave(); });
         },
         err::DeviceFault},
        {"the printer file past the file-size limit",
         [&] {
             limitFileSize(1000);
             return codeOfPrinting(t.dir.path() / "lpt1.out", [] {});
         },
         err::OutOfPaper},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.code(), c.expected);
        setrlimit(RLIMIT_FSIZE, &limit_);
        t.con.files().closeAll();
    }
}

// A FIFO opens at once (an open that waited for its partner could not be ended), and a
// partner that comes a moment later is waited for, as a slow pipe is: the writer of an input,
// the reader of an output or of the printer. Only a writer that came and went ends an input.
TEST_F(PipesAndLimits, AFifoWaitsForItsPartner) {
    const auto later = [](std::function<void()> partner) {
        return std::thread([partner = std::move(partner)] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            partner();
        });
    };
    const auto input = fifo("A/LATE.TXT");
    t.con.openInput(1, "A:LATE.TXT");
    std::thread writer = later([&] { ::close(::open(input.c_str(), O_WRONLY)); });
    EXPECT_TRUE(t.con.atEnd(1)) << "a writer that came and went";
    writer.join();
    t.con.closeAll();
    t.con.openInput(1, "A:LATE.TXT");
    writer = later([&] {
        const int fd = ::open(input.c_str(), O_WRONLY);
        EXPECT_EQ(::write(fd, "LINE\r\n", 6), 6);
        ::close(fd);
    });
    EXPECT_EQ(t.con.readLine(1), "LINE");
    writer.join();
    t.con.closeAll();

    for (const char* name : {"A/LATE.PRN", "late.out"}) {
        SCOPED_TRACE(name);
        const auto output = fifo(name);
        std::string got;
        std::thread reader = later([&] {
            const int fd = ::open(output.c_str(), O_RDONLY);
            char bytes[4096];
            for (ssize_t n; (n = ::read(fd, bytes, sizeof bytes)) > 0;)
                got.append(bytes, static_cast<std::size_t>(n));
            ::close(fd);
        });
        if (name == std::string("late.out")) {
            EXPECT_EQ(codeOfPrinting(output, [] {}), std::nullopt);
        } else {
            t.con.openOutput(2, "A:LATE.PRN", TextFile::Ending::Plain);
            t.con.writeItem(2, "x", After::Stay);
            t.con.closeAll();
        }
        reader.join();
        EXPECT_EQ(got.size(), name == std::string("late.out") ? 11 + 100000 : 1);
    }
}

// A start directory deeper than the host's path limit: every drive name is one the host
// refuses.
TEST(HostErrors, ANameTheHostRefusesIsABadFileName) {
    TempDir dir;
    const std::string level(250, 'd');
    std::vector<int> folders{::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY)};
    std::filesystem::path deep = dir.path();
    for (int i = 0; i < 18; ++i) {
        ASSERT_EQ(::mkdirat(folders.back(), level.c_str(), 0755), 0);
        folders.push_back(::openat(folders.back(), level.c_str(), O_RDONLY | O_DIRECTORY));
        deep /= level;
    }
    ASSERT_EQ(::mkdirat(folders.back(), "A", 0755), 0);
    {
        const DriveSet drives(deep);
        TextFiles files(drives);
        EXPECT_EQ(codeOf([&] { files.openInput(1, "A:IRMA.TXT"); }), err::BadFileName);
        EXPECT_EQ(codeOf([&] { files.openOutput(2, "A:OUT.PRN"); }), err::BadFileName);
        EXPECT_EQ(codeOf([&] { listEntries(drives, "A:*.*"); }), err::BadFileName);
    }
    ::unlinkat(folders.back(), "A", AT_REMOVEDIR);
    for (std::size_t i = folders.size() - 1; i > 0; --i) {
        ::close(folders[i]);
        ::unlinkat(folders[i - 1], level.c_str(), AT_REMOVEDIR);
    }
    ::close(folders[0]);
}

// The immutable attribute: nobody, root included, writes through it, but only root may set
// it, and only where the file system has it.
class Immutable {
  public:
    explicit Immutable(const std::filesystem::path& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK)) {
        int flags = 0;
        if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            set_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    ~Immutable() {
        int flags = 0;
        if (set_ && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
        }
        if (fd_ >= 0) ::close(fd_);
    }
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;
    bool set() const { return set_; }

  private:
    int fd_;
    bool set_ = false;
};

// No write permission for anyone: that stops every user but root, who writes through it.
class ReadOnly {
  public:
    explicit ReadOnly(std::filesystem::path path)
        : path_(std::move(path)), before_(std::filesystem::status(path_).permissions()) {
        using std::filesystem::perms;
        std::filesystem::permissions(path_,
                                     perms::owner_write | perms::group_write | perms::others_write,
                                     std::filesystem::perm_options::remove);
    }
    ~ReadOnly() {
        std::error_code ec;
        std::filesystem::permissions(path_, before_, ec);
    }
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;

  private:
    std::filesystem::path path_;
    std::filesystem::perms before_;
};

// A write-protected disk for the test, while it lives: the drive folder and its files
// immutable where the attribute can be set (as root), else without write permission (as
// an ordinary user). `holds()` says whether writing is refused now.
class WriteProtectedDrive {
  public:
    explicit WriteProtectedDrive(const std::filesystem::path& folder) : folder_(folder) {
        std::vector<std::filesystem::path> paths;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            paths.push_back(entry.path());
        paths.push_back(folder);
        bool allSet = true;
        for (const auto& path : paths)
            allSet = immutable_.emplace_back(std::make_unique<Immutable>(path))->set() && allSet;
        if (allSet) return;
        immutable_.clear();
        for (const auto& path : paths)
            readOnly_.push_back(std::make_unique<ReadOnly>(path));
    }
    bool holds() const {
        return !immutable_.empty() || ::faccessat(AT_FDCWD, folder_.c_str(), W_OK, AT_EACCESS) != 0;
    }

  private:
    std::filesystem::path folder_;
    std::vector<std::unique_ptr<Immutable>> immutable_;
    std::vector<std::unique_ptr<ReadOnly>> readOnly_;
};

TEST(HostErrors, AWriteProtectedDisk) {
    TestConsole t;
    t.dir.write("A/OLD.PRN", "OLD\r\n");
    const WriteProtectedDrive protectedDrive(t.dir.path() / "A");
    if (!protectedDrive.holds())
        GTEST_SKIP() << "the immutable attribute cannot be set here, and permission bits do "
                        "not stop this user";
    EXPECT_EQ(codeOf([&] { t.con.openOutput(2, "A:NEW.PRN"); }), err::DiskWriteProtect);
    EXPECT_EQ(codeOf([&] { t.con.openOutput(2, "A:OLD.PRN"); }), err::DiskWriteProtect);
    EXPECT_FALSE(t.con.files().isOpen(2));
    EXPECT_FALSE(std::filesystem::exists(t.dir.path() / "A/NEW.PRN"));
    t.con.openInput(1, "A:OLD.PRN");  // reading is still fine
    EXPECT_EQ(t.con.readLine(1), "OLD");
    t.con.closeAll();
    EXPECT_EQ(t.dir.read("A/OLD.PRN"), "OLD\r\n");
}

}  // namespace
