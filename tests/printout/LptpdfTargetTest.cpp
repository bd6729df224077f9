// What lptpdf does to its target and with its input beyond the printout itself: FIFOs and
// devices written into, files replaced with their mode and links kept, what it must not
// replace refused, endless or huge input bounded, and nothing left behind when interrupted.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "LptpdfRun.h"

namespace printout {
namespace {

namespace fs = std::filesystem;
using testing::LptpdfRun;
using testing::Outcome;
using testing::readFile;
using testing::writeFile;

bool isPdf(const std::string& bytes) {
    return bytes.rfind("%PDF-", 0) == 0 && bytes.find("%%EOF") != std::string::npos;
}

struct stat linkInfo(const fs::path& path) {
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return info;
}

class LptpdfTarget : public LptpdfRun {
  protected:
    void SetUp() override {
        LptpdfRun::SetUp();
        writeFile(dir_ / "page.out", "Hello\r\n");
    }

    // The names in the folder that lptpdf's temporary files have: ".NAME.XXXXXX".
    std::vector<std::string> temporaryFiles() {
        std::vector<std::string> names;
        for (const std::string& name : filesInFolder())
            if (name.size() > 1 && name[0] == '.') names.push_back(name);
        return names;
    }
};

// A FIFO stays a FIFO and its reader gets the whole PDF; a pipe on standard output gets the
// PDF alone, the report going to standard error.
TEST_F(LptpdfTarget, WritesIntoAFifoAsItIs) {
    fs::path fifo = dir_ / "pipe.pdf";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    std::string received;
    std::thread reader([&] {
        int fd = ::open(fifo.c_str(), O_RDONLY);
        char buffer[4096];
        for (ssize_t got; fd >= 0 && (got = ::read(fd, buffer, sizeof buffer)) > 0;)
            received.append(buffer, static_cast<std::size_t>(got));
        if (fd >= 0) ::close(fd);
    });
    Outcome run = lptpdf("page.out pipe.pdf");
    // Should lptpdf never have opened the FIFO, this lets the reader go.
    int release = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (release >= 0) ::close(release);
    reader.join();
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "lptpdf: wrote pipe.pdf (1 page)\n");
    EXPECT_TRUE(S_ISFIFO(linkInfo(fifo).st_mode));
    EXPECT_TRUE(isPdf(received));
    EXPECT_EQ(temporaryFiles(), std::vector<std::string>{});

    std::string piped =
        output("cd '" + dir_.string() +
               "' && timeout -s KILL 60 '" LPTPDF_PATH "' page.out /proc/self/fd/1 2>report.txt");
    EXPECT_TRUE(isPdf(piped));
    EXPECT_EQ(piped.substr(piped.size() - 6), "%%EOF\n");
    EXPECT_EQ(readFile(dir_ / "report.txt"), "lptpdf: wrote /proc/self/fd/1 (1 page)\n");
}

// "-" is standard output, a pipe or a file, written from where it stands; standard output
// that is the input is refused and the input stays as it was.
TEST_F(LptpdfTarget, DashWritesStandardOutput) {
    Outcome run = lptpdf("page.out -");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "lptpdf: wrote standard output (1 page)\n");
    EXPECT_TRUE(isPdf(run.out));
    std::string piped =
        output("cd '" + dir_.string() + "' && '" LPTPDF_PATH "' - - <page.out 2>report.txt | cat");
    EXPECT_TRUE(isPdf(piped));
    EXPECT_EQ(readFile(dir_ / "report.txt"), "lptpdf: wrote standard output (1 page)\n");
    std::string status =
        output("cd '" + dir_.string() +
               "' && '" LPTPDF_PATH "' page.out - 1<>page.out 2>refused.txt; echo $?");
    EXPECT_EQ(status, "1\n");
    EXPECT_EQ(readFile(dir_ / "refused.txt"),
              "lptpdf: standard output: is the input file itself\n");
    EXPECT_EQ(readFile(dir_ / "page.out"), "Hello\r\n");
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"page.out", "refused.txt", "report.txt"}));
}

// A device node made in the test's folder, with the numbers of the null device: lptpdf
// writes into it and leaves it a device. Making one needs the right to (root, say).
TEST_F(LptpdfTarget, WritesIntoADeviceAsItIs) {
    fs::path device = dir_ / "null.pdf";
    if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)
        GTEST_SKIP() << "no right to make a device node here";
    Outcome run = lptpdf("page.out null.pdf");
    EXPECT_EQ(run.status, 0) << run.err;
    struct stat after = linkInfo(device);
    EXPECT_TRUE(S_ISCHR(after.st_mode));
    EXPECT_EQ(after.st_rdev, ::makedev(1, 3));
    EXPECT_EQ(temporaryFiles(), std::vector<std::string>{});
}

// A regular file is replaced by the new PDF and keeps what made it what it was.
TEST_F(LptpdfTarget, ReplacingAFileKeepsItsModeAndLinks) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> setup;  // makes target.pdf in the folder
        std::function<void(const fs::path&)> check;
    };
    const std::vector<Case> cases = {
        {"a read-only PDF stays read-only",
         [](const fs::path& dir) {
             writeFile(dir / "target.pdf", "old");
             fs::permissions(dir / "target.pdf", fs::perms(0444));
         },
         [](const fs::path& dir) {
             EXPECT_EQ(linkInfo(dir / "target.pdf").st_mode & 07777, 0444u);
         }},
        {"a private PDF stays private",
         [](const fs::path& dir) {
             writeFile(dir / "target.pdf", "old");
             fs::permissions(dir / "target.pdf", fs::perms(0600));
         },
         [](const fs::path& dir) {
             EXPECT_EQ(linkInfo(dir / "target.pdf").st_mode & 07777, 0600u);
         }},
        // Written in place: both names keep sharing the file, and both show the new PDF.
        {"a second hard link stays linked",
         [](const fs::path& dir) {
             writeFile(dir / "target.pdf", "old");
             fs::create_hard_link(dir / "target.pdf", dir / "other.pdf");
         },
         [](const fs::path& dir) {
             EXPECT_EQ(linkInfo(dir / "target.pdf").st_nlink, 2u);
             EXPECT_TRUE(fs::equivalent(dir / "target.pdf", dir / "other.pdf"));
             EXPECT_TRUE(isPdf(readFile(dir / "other.pdf")));
         }},
        {"a symbolic link stays a link to the new PDF",
         [](const fs::path& dir) {
             fs::create_directory(dir / "real");
             writeFile(dir / "real" / "file.pdf", "old");
             fs::create_symlink("real/file.pdf", dir / "target.pdf");
         },
         [](const fs::path& dir) {
             EXPECT_TRUE(fs::is_symlink(dir / "target.pdf"));
             EXPECT_TRUE(isPdf(readFile(dir / "real" / "file.pdf")));
             EXPECT_EQ(fs::directory_iterator(dir / "real")->path().filename(), "file.pdf");
         }},
    };
    for (const Case& c : cases) {
        for (const char* name : {"target.pdf", "other.pdf", "real"})
            fs::remove_all(dir_ / name);
        c.setup(dir_);
        Outcome run = lptpdf("page.out target.pdf");
        EXPECT_EQ(run.status, 0) << c.what << run.err;
        EXPECT_TRUE(isPdf(readFile(dir_ / "target.pdf"))) << c.what;
        c.check(dir_);
        EXPECT_EQ(temporaryFiles(), std::vector<std::string>{}) << c.what;
    }
}

// Nothing but a regular file (or no file) is ever replaced: these stay as they were.
TEST_F(LptpdfTarget, RefusesTargetsItMustNotReplace) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> setup;  // makes target.pdf in the folder
        const char* message;
    };
    const std::vector<Case> cases = {
        {"a folder", [](const fs::path& dir) { fs::create_directory(dir / "target.pdf"); },
         "lptpdf: target.pdf: is a folder\n"},
        {"a link to nothing",
         [](const fs::path& dir) { fs::create_symlink("missing.pdf", dir / "target.pdf"); },
         "lptpdf: target.pdf: is a link to a missing file\n"},
        {"a socket",
         [](const fs::path& dir) {
             int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             std::string path = (dir / "target.pdf").string();
             ASSERT_LT(path.size(), sizeof address.sun_path);
             path.copy(address.sun_path, path.size());
             ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             ::close(fd);
         },
         "lptpdf: target.pdf: is not a regular file, a FIFO or a character "
         "device\n"},
        {"the input under a second name",
         [](const fs::path& dir) { fs::create_hard_link(dir / "page.out", dir / "target.pdf"); },
         "lptpdf: target.pdf: is the input file itself\n"},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir_ / "target.pdf");
        c.setup(dir_);
        struct stat before = linkInfo(dir_ / "target.pdf");
        Outcome run = lptpdf("page.out target.pdf");
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_EQ(run.err, c.message) << c.what;
        struct stat after = linkInfo(dir_ / "target.pdf");
        EXPECT_EQ(after.st_mode, before.st_mode) << c.what;
        EXPECT_EQ(after.st_ino, before.st_ino) << c.what;
        EXPECT_EQ(readFile(dir_ / "page.out"), "Hello\r\n") << c.what;
        EXPECT_EQ(temporaryFiles(), std::vector<std::string>{}) << c.what;
    }
}

// An endless device and a file too large to draw end in a one-line refusal, not in memory
// exhausted: the device is told binary early, the file by its size before a byte is read.
TEST_F(LptpdfTarget, EndlessOrHugeInputIsRefused) {
    Outcome zeros = lptpdf("/dev/zero zero.pdf");
    EXPECT_EQ(zeros.status, 1);
    EXPECT_EQ(zeros.err,
              "lptpdf: /dev/zero: this is not printer output (binary data: more than 10737418 "
              "bytes that are neither text nor printer control)\n");

    { std::ofstream sparse(dir_ / "huge.out"); }
    fs::resize_file(dir_ / "huge.out", std::uintmax_t{5} << 30);
    Outcome huge = lptpdf("huge.out");
    EXPECT_EQ(huge.status, 1);
    EXPECT_EQ(huge.err,
              "lptpdf: huge.out: the file is 5120 MiB, larger than the 1024 MiB lptpdf draws\n");
    EXPECT_FALSE(fs::exists(dir_ / "zero.pdf"));
    EXPECT_FALSE(fs::exists(dir_ / "huge.pdf"));
}

TEST_F(LptpdfTarget, OutOfMemoryIsAOneLineError) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer reserves more address space than the limit allows";
#endif
    Outcome run = lptpdf("- text.pdf",
                         "ulimit -v 100000; yes 'A line of printed text' | head -c 200000000 |");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "lptpdf: standard input: out of memory\n");
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"page.out"});
}

// Pages enough that drawing them takes a while: long enough to be interrupted.
std::string manyPages() {
    std::string page = "\f" + std::string(14, ' ') + "\x0f\r\n";
    for (int line = 0; line < 60; ++line)
        page += std::string(14, ' ') + std::string(140, 'x') + "\r\n";
    std::string pages;
    for (int i = 0; i < 300; ++i)
        pages += page;
    return pages;
}

// Started with the signals at their defaults, whatever the test runner ignores.
pid_t startLptpdf(const fs::path& dir) {
    pid_t pid = ::fork();
    if (pid == 0) {
        for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE})
            ::signal(signal, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        if (::chdir(dir.c_str()) == 0) ::execl(LPTPDF_PATH, "lptpdf", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

// Killed by a signal while drawing, or stopped by the file size limit, lptpdf leaves neither
// its temporary file nor a PDF.
TEST_F(LptpdfTarget, AnInterruptedRunLeavesNoTemporaryFile) {
    writeFile(dir_ / "lpt1.out", manyPages());
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        pid_t pid = startLptpdf(dir_);
        ASSERT_GT(pid, 0);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        bool drawing = false;
        int status = 0;
        while (!drawing && std::chrono::steady_clock::now() < deadline) {
            if (::waitpid(pid, &status, WNOHANG) == pid) break;
            drawing = !temporaryFiles().empty();
            if (!drawing) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(drawing) << "lptpdf ended or hung before it could be interrupted";
        ::kill(pid, signal);
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << strsignal(signal);
        EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"lpt1.out", "page.out"}))
            << strsignal(signal);
    }

    Outcome limited = lptpdf("", "ulimit -f 16;");
    EXPECT_EQ(limited.status, 1);
    EXPECT_EQ(limited.err, "lptpdf: lpt1.pdf: no room left on the disk\n");
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"lpt1.out", "page.out"}));
}

}  // namespace
}  // namespace printout
