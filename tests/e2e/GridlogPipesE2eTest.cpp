// GRIDLOG in a real terminal with listings and printer files that are FIFOs, devices or
// limited in size: each ends the run with its report or as usual, never stuck; a slow
// listing, a slow printer and a FIFO whose partner has not come yet still show the screen
// and hear Esc; a termination signal while the listing keeps GRIDLOG waiting leaves the
// printer file with whole pages.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "FifoPartner.h"
#include "GridlogPages.h"
#include "TmuxSession.h"
#include "lister/Gridlog.h"
#include "tests/support/TestConsole.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FifoWriter;
using testing_support::fileBytes;
using testing_support::SlowFifoReader;
using testing_support::TempDir;
using testing_support::TmuxSession;
using testing_support::todayText;
using testing_support::withDate;

// `rows` worksheet rows of `columns` cells with texts of 1 to 30 characters.
std::string listingOf(int rows, int columns) {
    std::string listing;
    for (int row = 1; row <= rows; ++row)
        for (char column = 'A'; column < 'A' + columns; ++column)
            listing += std::string(1, column) + std::to_string(row) + ": '" +
                       std::string(1 + (row + column) % 30, column) + "\r\n";
    return listing;
}

// The pages a run in memory prints for a listing, with the default answers.
std::string pagesInMemory(const std::string& listing, const std::string& name) {
    testing_support::TestConsole memory("<Enter><Enter><Enter>" + name + "<Enter>");
    memory.dir.write("B/" + name + ".PRN", listing);
    memory.con.run([&] { lister::runGridlog(memory.con); });
    return withDate(memory.printer.bytes(), todayText());
}

// True when `printed` is what the pages begin with, up to the end of a page.
bool wholePagesOf(const std::string& pages, const std::string& printed) {
    return pages.compare(0, printed.size(), printed) == 0 &&
           (printed.size() == pages.size() || pages[printed.size()] == '\f');
}

// GRIDLOG started from a shell in a folder whose drive B holds OTHER.PRN. The shell then
// says how GRIDLOG ended, whether the terminal modes are the ones from before, and what it
// wrote to standard error.
class GridlogShell {
  public:
    GridlogShell() {
        folder.write("B/OTHER.PRN", listingOf(300, 8));
        tmux = std::make_unique<TmuxSession>(folder.path());
    }
    void fifo(const std::string& name) const {
        ASSERT_EQ(mkfifo((folder.path() / name).c_str(), 0600), 0);
    }
    // `before` is put in front of the program on the command line.
    void start(const std::string& before = {}) const {
        tmux->run("stty -g >modes.before; " + before + TmuxSession::quoted(GRIDLOG) +
                  " 2>stderr.txt; echo \"gridlog ended: $?\"; stty -g | cmp -s - modes.before"
                  " && echo 'modes kept'; sed 's/^/stderr: /' stderr.txt");
    }
    // The default answers and the listing's name.
    void answer(const std::string& name) const {
        ASSERT_TRUE(tmux->waitFor("Cell width")) << tmux->capture();
        tmux->keys({"Enter", "Enter", "Enter"});
        ASSERT_TRUE(tmux->waitFor("Name of lotus file")) << tmux->capture();
        tmux->type(name);
        tmux->keys({"Enter"});
    }
    void expectEnd(const std::string& status) const {
        ASSERT_TRUE(tmux->waitFor("gridlog ended: " + status)) << tmux->capture();
        EXPECT_TRUE(tmux->waitFor("modes kept")) << tmux->capture();
    }

    TempDir folder;
    std::unique_ptr<TmuxSession> tmux;
};

class GridlogPipesE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    }
};

// Each case ends the run as it says: with a report, or with every page printed where they
// go. A FIFO whose partner has not come yet is waited for as long as it takes, with the
// screen up to date: the partner that comes a moment later gets every page, and Esc ends
// a wait for one that never comes.
TEST_F(GridlogPipesE2e, SpecialFilesEndTheRunAsTheySay) {
    struct Case {
        const char* what;
        std::function<void(const GridlogShell&)> prepare;
        const char* before;  // on the command line, before the program
        const char* name;
        const char* escAfter;  // Esc is pressed once the screen shows this
        const char* status;
        const char* report;  // the first line on standard error
        const char* pages;   // a file that gets every page
    };
    const Case cases[] = {
        {"a listing FIFO that nobody comes to write",
         [](const GridlogShell& shell) { shell.fifo("B/PIPE.PRN"); }, "", "PIPE",
         "Press [esc] to terminate run", "0", nullptr, nullptr},
        {"a listing FIFO whose writer comes a moment later",
         [](const GridlogShell& shell) { shell.fifo("B/PIPE.PRN"); },
         "(sleep 0.3; cat B/OTHER.PRN >B/PIPE.PRN) & ", "PIPE", nullptr, "0", nullptr, "lpt1.out"},
        {"a listing that is a link to /dev/zero",
         [](const GridlogShell& shell) {
             fs::create_symlink("/dev/zero", shell.folder.path() / "B/ZERO.PRN");
         },
         "", "ZERO", nullptr, "1",
         "stderr: gridlog: b:ZERO.prn: input/output error (Device I/O Error, error 57)", nullptr},
        {"a printer FIFO that nobody comes to read",
         [](const GridlogShell& shell) { shell.fifo("lpt1.out"); }, "", "OTHER", "Rows.. 41", "0",
         nullptr, nullptr},
        {"a printer FIFO whose reader comes a moment later",
         [](const GridlogShell& shell) { shell.fifo("lpt1.out"); },
         "(sleep 0.3; cat lpt1.out >pages.out) & ", "OTHER", nullptr, "0", nullptr, "pages.out"},
        {"a printer FIFO whose reader leaves after 100 bytes",
         [](const GridlogShell& shell) { shell.fifo("lpt1.out"); },
         "head -c 100 lpt1.out >/dev/null & ", "OTHER", nullptr, "1",
         "stderr: gridlog: lpt1.out: cannot be written (Device Fault, error 25)", nullptr},
        {"the printer file past the file-size limit", [](const GridlogShell&) {}, "ulimit -f 1; ",
         "OTHER", nullptr, "1",
         "stderr: gridlog: lpt1.out: no room left on the disk (Out of Paper, error 27)", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GridlogShell shell;
        ASSERT_TRUE(shell.tmux->started());
        c.prepare(shell);
        shell.start(c.before);
        shell.answer(c.name);
        if (c.escAfter) {
            ASSERT_TRUE(shell.tmux->waitFor(c.escAfter)) << shell.tmux->capture();
            shell.tmux->keys({"Escape"});
        }
        shell.expectEnd(c.status);
        if (c.report) {
            EXPECT_TRUE(shell.tmux->waitFor(c.report)) << shell.tmux->capture();
        }
        if (c.pages) {
            const std::string pages = pagesInMemory(listingOf(300, 8), c.name);
            const std::string printed = fileBytes(shell.folder.path() / c.pages);
            EXPECT_EQ(printed.size(), pages.size());
            EXPECT_TRUE(printed == pages);
        }
        if (c.escAfter) {
            EXPECT_FALSE(fs::is_regular_file(shell.folder.path() / "lpt1.out"));
        }
    }
}

// The listing comes through a FIFO a piece at a time: while GRIDLOG waits for the next
// piece the progress screen is up to date, and Esc ends the run.
TEST_F(GridlogPipesE2e, ASlowListingShowsItsProgressAndHearsEsc) {
    GridlogShell shell;
    ASSERT_TRUE(shell.tmux->started());
    shell.fifo("B/PIPE.PRN");
    FifoWriter writer(shell.folder.path() / "B/PIPE.PRN", listingOf(2, 5));
    shell.start();
    shell.answer("PIPE");
    ASSERT_TRUE(shell.tmux->waitFor("cells.. 10")) << shell.tmux->capture();
    EXPECT_NE(shell.tmux->capture().find("Documentation of b:PIPE.prn"), std::string::npos);
    EXPECT_NE(shell.tmux->capture().find("Press [esc] to terminate run"), std::string::npos);
    shell.tmux->keys({"Escape"});
    shell.expectEnd("0");
    EXPECT_FALSE(fs::exists(shell.folder.path() / "lpt1.out"));
}

// The printer is a FIFO that a slow reader drains: an Esc typed while GRIDLOG waits on it
// ends the run after the page in hand, and the reader has whole pages only.
TEST_F(GridlogPipesE2e, ASlowPrinterHearsEscBetweenPages) {
    const std::string listing = listingOf(4000, 20);
    const std::string pages = pagesInMemory(listing, "BIG");
    GridlogShell shell;
    ASSERT_TRUE(shell.tmux->started());
    shell.folder.write("B/BIG.PRN", listing);
    shell.fifo("lpt1.out");
    SlowFifoReader reader(shell.folder.path() / "lpt1.out", 4096, std::chrono::milliseconds(20));
    shell.start();
    shell.answer("BIG");
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (reader.size() < 40000 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_GE(reader.size(), 40000u);
    shell.tmux->keys({"Escape"});
    shell.expectEnd("0");
    const std::string printed = reader.receivedAll();
    EXPECT_LT(printed.size(), pages.size() / 4);
    EXPECT_TRUE(wholePagesOf(pages, printed)) << printed.size();
}

// SIGTERM while the listing keeps GRIDLOG waiting: the run ends as the signal would end it,
// and the printer file holds every page already made (more than one piece of the writer
// behind the program), ending on a page boundary.
TEST_F(GridlogPipesE2e, ATerminationSignalLeavesWholePages) {
    const std::string listing = listingOf(3000, 20);
    const std::string pages = pagesInMemory(listing, "PIPE");
    // All but the last batch were printed before the end of the listing.
    const auto lastBatch = pages.rfind('\f', pages.find("Page: 75 / 1 "));
    ASSERT_NE(lastBatch, std::string::npos);
    GridlogShell shell;
    ASSERT_TRUE(shell.tmux->started());
    shell.fifo("B/PIPE.PRN");
    FifoWriter writer(shell.folder.path() / "B/PIPE.PRN", listing);
    shell.start("sh -c 'echo $$ >gridlog.pid; exec \"$0\"' ");
    shell.answer("PIPE");
    ASSERT_TRUE(shell.tmux->waitFor("Page.. 75  Rows.. 40  Cols.. 20  cells.. 800",
                                    std::chrono::seconds(30)))
        << shell.tmux->capture();
    const int pid = std::stoi(shell.folder.read("gridlog.pid"));
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    shell.expectEnd("143");
    const std::string printed = fileBytes(shell.folder.path() / "lpt1.out");
    EXPECT_GT(printed.size(), 1u << 20);
    EXPECT_EQ(printed.size(), lastBatch);
    EXPECT_TRUE(printed == pages.substr(0, lastBatch));
}

// Another run that holds the printer file, as a printing run holds it, until it is done.
class OtherRun {
  public:
    explicit OtherRun(const fs::path& path)
        : fd_(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644)) {
        EXPECT_EQ(::flock(fd_, LOCK_EX), 0);
    }
    ~OtherRun() { done(); }
    void done() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

  private:
    int fd_;
};

// While another run holds the printer file, the screen says that the printer is busy and
// Esc ends the wait; once the other run is done, the pages follow its own.
TEST_F(GridlogPipesE2e, ABusyPrinterIsWaitedForAndEscEndsTheWait) {
    const std::string pages = pagesInMemory(listingOf(300, 8), "OTHER");
    for (const bool esc : {true, false}) {
        SCOPED_TRACE(esc ? "Esc" : "the other run ends");
        GridlogShell shell;
        ASSERT_TRUE(shell.tmux->started());
        shell.folder.write("lpt1.out", "other pages\r\n");
        OtherRun other(shell.folder.path() / "lpt1.out");
        shell.start();
        shell.answer("OTHER");
        ASSERT_TRUE(
            shell.tmux->waitFor("Printer busy - waiting for another run to finish printing"))
            << shell.tmux->capture();
        EXPECT_NE(shell.tmux->capture().find("Press [esc] to terminate run"), std::string::npos);
        if (esc) {
            shell.tmux->keys({"Escape"});
        } else {
            other.done();
        }
        shell.expectEnd("0");
        const std::string printed = fileBytes(shell.folder.path() / "lpt1.out");
        EXPECT_TRUE(printed == "other pages\r\n" + (esc ? std::string() : pages));
    }
}

// Whether the process ignores the signal, as the host tells: SigIgn in its status is a mask
// in hexadecimal, bit n - 1 for signal n.
bool ignores(int pid, int signal) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("SigIgn:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1) & 1) != 0;
    return false;
}

// Started with the hang-up ignored (nohup), GRIDLOG keeps it ignored and goes on printing
// when its terminal goes away, and every page reaches the printer file.
TEST_F(GridlogPipesE2e, WithTheHangUpIgnoredTheRunOutlivesItsTerminal) {
    const std::string listing = listingOf(600, 8);
    const std::string pages = pagesInMemory(listing, "PIPE");
    GridlogShell shell;
    ASSERT_TRUE(shell.tmux->started());
    shell.fifo("B/PIPE.PRN");
    FifoWriter writer(shell.folder.path() / "B/PIPE.PRN", listing.substr(0, listing.size() / 3));
    shell.start("trap '' HUP; sh -c 'echo $$ >gridlog.pid; exec \"$0\"' ");
    shell.answer("PIPE");
    ASSERT_TRUE(shell.tmux->waitFor("cells.. ")) << shell.tmux->capture();
    const int pid = std::stoi(shell.folder.read("gridlog.pid"));
    EXPECT_TRUE(ignores(pid, SIGHUP));
    shell.tmux.reset();  // the terminal closes
    ::kill(pid, SIGHUP);
    writer.finish(listing.substr(listing.size() / 3));
    const auto printerFile = shell.folder.path() / "lpt1.out";
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (fileBytes(printerFile).size() < pages.size() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::string printed = fileBytes(printerFile);
    EXPECT_EQ(printed.size(), pages.size());
    EXPECT_TRUE(printed == pages);
}

}  // namespace
