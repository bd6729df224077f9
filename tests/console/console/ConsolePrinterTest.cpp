// The console's printer: its file, appended to at the end of the run, a full one, one that
// another run holds or the run itself reads, and pages that wait for nothing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "console/WaitWithScreen.h"
#include "console/screen/KeyEvent.h"
#include "tests/support/TestConsole.h"

using console::After;

TEST(Printer, TheConsolePrinterAppendsToItsFileAtTheEndOfTheRun) {
    testing_support::TempDir dir;
    dir.write("lpt1.out", "earlier\r\n");
    for (const char* line : {"one", "two"}) {
        console::MemoryBackend backend;
        console::ConsoleSetup setup;
        setup.startDirectory = dir.path();
        console::Console con(backend, setup);
        EXPECT_EQ(con.run([&] { con.printer().writeItem(line, After::EndLine); }), 0);
    }
    EXPECT_EQ(dir.read("lpt1.out"), "earlier\r\none\r\ntwo\r\n");
}

TEST(Printer, AFullPrinterFileEndsTheRunWithOutOfPaper) {
    testing_support::TempDir dir;
    std::filesystem::create_symlink("/dev/full", dir.path() / "lpt1.out");
    console::MemoryBackend backend;
    console::ConsoleSetup setup;
    setup.startDirectory = dir.path();
    console::Console con(backend, setup);
    EXPECT_NE(con.run([&] { con.printer().writeItem("page", After::EndLine); }), 0);
    EXPECT_EQ(backend.report(), (dir.path() / "lpt1.out").string() +
                                    ": no room left on the disk (Out of Paper, error 27)");
}

namespace {

// A backend that keeps what it is told of the waits: the note row of each screen shown
// while it waits, and the printer files it heard were busy.
struct WaitWatchingBackend : console::MemoryBackend {
    using MemoryBackend::MemoryBackend;
    bool waitForHost(const console::Screen& screen, int fd, short events, int timeoutMs) override {
        noteRows.push_back(screen.rowText(console::WaitWithScreen::kNotePlace.row));
        return MemoryBackend::waitForHost(screen, fd, events, timeoutMs);
    }
    void printerBusy(std::string_view file) override { busyFiles.emplace_back(file); }
    std::vector<std::string> noteRows;
    std::vector<std::string> busyFiles;
};

// Another run holding the printer file, as a printing run holds it.
struct OtherRun {
    explicit OtherRun(const std::filesystem::path& path)
        : fd(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0600)) {
        EXPECT_EQ(::flock(fd, LOCK_EX), 0);
    }
    ~OtherRun() { ::close(fd); }
    void finish(const std::string& pages) {
        EXPECT_EQ(::write(fd, pages.data(), pages.size()), static_cast<ssize_t>(pages.size()));
        ::close(fd);
        fd = -1;
    }
    int fd;
};

}  // namespace

// The run waits until the other run is done, the screen shown with the note meanwhile, and
// its pages follow the other's; the program's own screen is as it was.
TEST(Printer, APrinterFileAnotherRunHoldsIsWaitedFor) {
    testing_support::TempDir dir;
    dir.write("lpt1.out", "earlier\r\n");
    OtherRun other(dir.path() / "lpt1.out");
    WaitWatchingBackend backend;
    console::ConsoleSetup setup;
    setup.startDirectory = dir.path();
    console::Console con(backend, setup);
    std::thread finishing([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        other.finish("other's page\r\n");
    });
    EXPECT_EQ(con.run([&] { con.printer().writeItem("mine", After::EndLine); }), 0);
    finishing.join();
    EXPECT_EQ(dir.read("lpt1.out"), "earlier\r\nother's page\r\nmine\r\n");
    ASSERT_FALSE(backend.noteRows.empty());
    EXPECT_EQ(backend.noteRows.front(),
              "    " + std::string(console::WaitWithScreen::kPrinterBusy));
    EXPECT_EQ(backend.busyFiles, std::vector<std::string>{(dir.path() / "lpt1.out").string()});
    EXPECT_EQ(con.screen().rowText(24), "");
}

// The break key ends the wait, and the run with it; nothing is printed, also at the end of
// the run, and the file stays as it was.
TEST(Printer, TheBreakKeyEndsTheWaitForABusyPrinter) {
    testing_support::TempDir dir;
    dir.write("lpt1.out", "earlier\r\n");
    OtherRun other(dir.path() / "lpt1.out");
    console::MemoryBackend backend("<Esc>");
    console::ConsoleSetup setup;
    setup.startDirectory = dir.path();
    console::Console con(backend, setup);
    con.setBreakKey(console::key::Esc);
    EXPECT_EQ(con.run([&] {
        con.printer().writeItem("mine", After::EndLine);
        con.printer().flush();
        ADD_FAILURE() << "the run went on";
    }),
              0);
    EXPECT_EQ(dir.read("lpt1.out"), "earlier\r\n");
}

// A printer file that is a file the run reads, by a link or another name, is refused before
// a byte goes to it.
TEST(Printer, APrinterFileTheRunReadsIsRefused) {
    testing_support::TempDir dir;
    dir.write("B/LIST.PRN", "A1: 'x\r\n");
    for (const bool hard : {false, true}) {
        SCOPED_TRACE(hard ? "a hard link" : "a symbolic link");
        std::filesystem::remove(dir.path() / "lpt1.out");
        if (hard) {
            std::filesystem::create_hard_link(dir.path() / "B/LIST.PRN", dir.path() / "lpt1.out");
        } else {
            std::filesystem::create_symlink(dir.path() / "B/LIST.PRN", dir.path() / "lpt1.out");
        }
        console::MemoryBackend backend;
        console::ConsoleSetup setup;
        setup.startDirectory = dir.path();
        console::Console con(backend, setup);
        EXPECT_EQ(con.run([&] {
            con.openInput(1, "B:LIST.PRN");
            con.printer().writeItem("page", After::EndLine);
            con.printer().flush();
        }),
                  1);
        EXPECT_EQ(backend.report(), (dir.path() / "lpt1.out").string() +
                                        ": the file is open as the input (File already open, "
                                        "error 55)");
        EXPECT_EQ(dir.read("B/LIST.PRN"), "A1: 'x\r\n");
    }
}

// What is printed reaches the printer file before the run waits for its input, however long
// that wait lasts: a reader of the file sees the pages while the program still waits.
TEST(Printer, PagesReachTheFileBeforeTheRunWaitsForItsInput) {
    testing_support::TempDir dir;
    dir.mkdir("A");
    ASSERT_EQ(::mkfifo((dir.path() / "A/SLOW.TXT").c_str(), 0600), 0);
    console::MemoryBackend backend;
    console::ConsoleSetup setup;
    setup.startDirectory = dir.path();
    setup.waitLimits.stall.reset();
    console::Console con(backend, setup);
    std::string seen;
    std::thread writer([&] {
        const int fd = ::open((dir.path() / "A/SLOW.TXT").c_str(), O_WRONLY);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The printer file may not be there yet when the program opens its input.
        const auto printed = [&] {
            std::error_code missing;
            const auto size = std::filesystem::file_size(dir.path() / "lpt1.out", missing);
            return missing ? 0 : size;
        };
        while (printed() == 0 && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        seen = dir.read("lpt1.out");
        EXPECT_EQ(::write(fd, "LINE\r\n", 6), 6);
        ::close(fd);
    });
    EXPECT_EQ(con.run([&] {
        con.printer().writeItem("page one", After::EndLine);
        con.openInput(1, "A:SLOW.TXT");
        EXPECT_EQ(con.readLine(1), "LINE");
    }),
              0);
    writer.join();
    EXPECT_EQ(seen, "page one\r\n");
}
