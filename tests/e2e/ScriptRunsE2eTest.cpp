// Both programs run as scripts run them, without the screens: a signal at any point leaves
// the printer file byte for byte as it was; two runs into one printer file both print whole,
// one after the other, also when one of them fails; a file-size limit is a failed write with
// its message, and a signal the caller ignored stays ignored; a FIFO's partner may come a
// moment late; standard output may be a socket; a printer file that is the listing itself
// is refused.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "ProgramRun.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::entriesIn;
using testing_support::fileBytes;
using testing_support::pollUntil;
using testing_support::ProgramRun;
using testing_support::ProgramStart;
using testing_support::TempDir;

// `rows` worksheet rows of four cells with texts of 1 to 60 characters.
std::string listingOf(int rows) {
    std::string listing;
    for (int row = 1; row <= rows; ++row)
        for (char column = 'A'; column <= 'D'; ++column)
            listing += std::string(1, column) + std::to_string(row) + ": '" +
                       std::string(1 + (row * 7 + column) % 60, column) + "\r\n";
    return listing;
}

const std::string kOlderPages = "older pages\r\n" + std::string(5000, 'p') + "\r\n";

struct Pipe {
    Pipe() { EXPECT_EQ(::pipe2(fds, O_CLOEXEC), 0); }
    ~Pipe() {
        closeWriting();
        if (fds[0] >= 0) ::close(fds[0]);
    }
    void write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t n = ::write(fds[1], bytes.data(), bytes.size());
            if (n <= 0) return;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
    }
    void closeWriting() {
        if (fds[1] >= 0) ::close(fds[1]);
        fds[1] = -1;
    }
    int fds[2] = {-1, -1};
};

class ScriptRuns : public ::testing::Test {
  protected:
    // What an uninterrupted run of gridlog prints for `listing` read from standard input.
    std::string pagesOf(const std::string& listing) {
        TempDir reference;
        reference.write("listing", listing);
        const int input = ::open((reference.path() / "listing").c_str(), O_RDONLY | O_CLOEXEC);
        ProgramRun run(ProgramStart({GRIDLOG, "-", "pages.out"}, reference.path()).from(input));
        ::close(input);
        EXPECT_EQ(run.wait(), 0) << run.errors();
        return reference.read("pages.out");
    }
    std::string gridlogPages(const std::string& listing, const std::string& name,
                             const std::string& printer) {
        TempDir reference;
        reference.write(name, listing);
        ProgramRun run(ProgramStart({GRIDLOG, name, printer}, reference.path()));
        EXPECT_EQ(run.wait(), 0) << run.errors();
        return reference.read(printer);
    }
    std::size_t sizeOf(const std::string& name) const {
        std::error_code ec;
        const auto size = fs::file_size(folder.path() / name, ec);
        return ec ? 0 : size;
    }

    TempDir folder;
};

// The listing comes through a pipe that the test fills; the signal comes after `pieces`
// pieces of it, at once or once the printer file has grown (pages already passed on), or
// while the run waits for the printer file that another run holds. Whatever the run had
// printed is taken back: the file holds what it held before, or is not there again.
TEST_F(ScriptRuns, ASignalLeavesThePrinterFileAsItWas) {
    const std::string listing = listingOf(40000);
    constexpr std::size_t kPiece = 64 * 1024;
    struct Case {
        int signal;
        std::size_t pieces;
        bool afterPages;  // the signal waits until pages stand in the file
        bool existed;     // the printer file was there before the run
        bool busy;        // another run holds the printer file
    };
    const Case cases[] = {
        {SIGTERM, 0, false, true, false},  {SIGINT, 1, false, true, false},
        {SIGHUP, 3, false, true, false},   {SIGTERM, 8, true, true, false},
        {SIGUSR1, 20, false, true, false}, {SIGALRM, 20, true, true, false},
        {SIGTERM, 45, false, true, false}, {SIGXCPU, 70, true, true, false},
        {SIGINT, 90, false, false, false}, {SIGTERM, 30, true, false, false},
        {SIGHUP, 0, false, true, true},    {SIGTERM, 0, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("signal " + std::to_string(c.signal) + " after " + std::to_string(c.pieces) +
                     " pieces" + (c.afterPages ? " and pages" : "") +
                     (c.existed ? "" : ", a new printer file") + (c.busy ? ", printer busy" : ""));
        fs::remove(folder.path() / "p.out");
        if (c.existed) folder.write("p.out", kOlderPages);
        std::unique_ptr<int, void (*)(int*)> holder(nullptr, [](int* fd) {
            ::close(*fd);
            delete fd;
        });
        if (c.busy) {
            holder.reset(new int(::open((folder.path() / "p.out").c_str(),
                                        O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644)));
            ASSERT_EQ(::flock(*holder, LOCK_EX), 0);
        }
        Pipe pipe;
        ProgramRun run(ProgramStart({GRIDLOG, "-", "p.out"}, folder.path()).from(pipe.fds[0]));
        ASSERT_TRUE(pollUntil([&] { return run.holdsOpen("p.out") || !run.running(); }));
        for (std::size_t piece = 0; piece < c.pieces; ++piece)
            pipe.write(std::string_view(listing).substr(piece * kPiece, kPiece));
        if (c.afterPages) {
            ASSERT_TRUE(pollUntil([&] { return sizeOf("p.out") > kOlderPages.size(); }));
        }
        if (c.busy) {
            ASSERT_TRUE(pollUntil([&] { return !run.errors().empty(); }));
        }
        run.signal(c.signal);
        EXPECT_EQ(run.wait(), 128 + c.signal) << run.errors();
        holder.reset();
        if (c.existed) {
            const std::string printed = folder.read("p.out");
            EXPECT_EQ(printed.size(), kOlderPages.size());
            EXPECT_TRUE(printed == kOlderPages);
        } else if (!c.busy) {
            EXPECT_FALSE(fs::exists(folder.path() / "p.out"));
        }
        EXPECT_EQ(entriesIn(folder.path()), 4 - !fs::exists(folder.path() / "p.out"))
            << "only stdin.txt, stdout.txt, stderr.txt and the printer file";
    }
}

// Run B starts while run A prints (its listing comes slowly): B waits, says so once, and
// prints when A is done, so the file holds A's pages and then B's. When A is ended by a
// signal instead, A's pages are taken back and B's stay, whole.
TEST_F(ScriptRuns, TwoRunsIntoOnePrinterFileBothPrintWhole) {
    const std::string slow = listingOf(3000);
    const std::string quick = listingOf(2000);
    const std::string slowPages = pagesOf(slow);
    const std::string quickPages = gridlogPages(quick, "quick.prn", "p.out");
    folder.write("quick.prn", quick);
    for (const bool aFails : {false, true}) {
        SCOPED_TRACE(aFails ? "A fails" : "A goes through");
        folder.write("p.out", kOlderPages);
        Pipe pipe;
        ProgramRun a(ProgramStart({GRIDLOG, "-", "p.out"}, folder.path()).from(pipe.fds[0]));
        pipe.write(std::string_view(slow).substr(0, slow.size() / 2));
        ASSERT_TRUE(pollUntil([&] { return sizeOf("p.out") > kOlderPages.size(); }));
        TempDir elsewhere;  // B's standard error and output are its own
        fs::create_symlink(folder.path() / "p.out", elsewhere.path() / "p.out");
        fs::create_symlink(folder.path() / "quick.prn", elsewhere.path() / "quick.prn");
        ProgramRun b(ProgramStart({GRIDLOG, "quick.prn", "p.out"}, elsewhere.path()));
        ASSERT_TRUE(pollUntil([&] { return !b.errors().empty(); }));
        EXPECT_TRUE(b.running());
        if (aFails) {
            a.signal(SIGTERM);
            EXPECT_EQ(a.wait(), 128 + SIGTERM);
        } else {
            pipe.write(std::string_view(slow).substr(slow.size() / 2));
            pipe.closeWriting();
            EXPECT_EQ(a.wait(), 0) << a.errors();
        }
        EXPECT_EQ(b.wait(), 0);
        // Said once, before the run's own report of its pages.
        const std::string said = b.errors();
        EXPECT_EQ(said.substr(0, said.find('\n') + 1),
                  "gridlog: p.out: waiting for another run to finish printing into it\n");
        EXPECT_EQ(said.find("waiting", said.find('\n')), std::string::npos);
        const std::string expected = kOlderPages + (aFails ? "" : slowPages) + quickPages;
        const std::string printed = folder.read("p.out");
        EXPECT_EQ(printed.size(), expected.size());
        EXPECT_TRUE(printed == expected);
    }
}

// A file-size limit makes the write fail, with the message of a full disk and nothing left
// of the run; a hang-up or an interrupt that the caller ignored (nohup, a background job)
// does not end the run.
TEST_F(ScriptRuns, ALimitIsAFailedWriteAndAnIgnoredSignalStaysIgnored) {
    const std::string demo = SLICEUP_DEMO_DIR;
    folder.write("irma.csv",
                 "column,start,length,type\na,0,12,text\nb,12,8,number\nc,20,12,text\n"
                 "d,32,38,text\n");
    folder.write("irma.txt", fileBytes(fs::path(demo) / "A" / "IRMA.TXT"));
    const std::string listing = listingOf(3000);
    folder.write("l.prn", listing);
    for (const char* name : {"stdin.txt", "stdout.txt", "stderr.txt"})
        folder.write(name, "");
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        std::vector<int> ignored;
        std::optional<rlim_t> limit;
        int status;
        const char* errors;
    };
    const Case cases[] = {
        {"gridlog past the file-size limit",
         {GRIDLOG, "l.prn", "p.out"},
         {},
         100000,
         1,
         "gridlog: p.out: no room left on the disk\n"},
        {"sliceup past the file-size limit",
         {SLICEUP_BINARY, "--layout", "irma.csv", "irma.txt", "out.prn"},
         {},
         1000,
         1,
         "sliceup: out.prn: no room left on the disk\n"},
        {"gridlog with the hang-up and the interrupt ignored",
         {GRIDLOG, "-", "p.out"},
         {SIGHUP, SIGINT},
         std::nullopt,
         0,
         "gridlog: 75 pages appended to p.out (lptpdf p.out draws them as PDF)\n"},
        {"sliceup with the hang-up and the interrupt ignored",
         {SLICEUP_BINARY, "--layout", "irma.csv", "-", "out.prn"},
         {SIGHUP, SIGINT},
         std::nullopt,
         0,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("p.out", kOlderPages);
        fs::remove(folder.path() / "out.prn");
        const int before = entriesIn(folder.path());
        Pipe pipe;
        ProgramRun run(ProgramStart(c.arguments, folder.path())
                           .from(c.limit ? -1 : pipe.fds[0])
                           .ignoring(c.ignored)
                           .limitedTo(c.limit));
        if (!c.limit) {
            // Sent while the run waits for its input, as a closing terminal sends them.
            pipe.write(c.arguments[0] == GRIDLOG ? listing.substr(0, listing.size() / 2)
                                                 : folder.read("irma.txt").substr(0, 200));
            ASSERT_TRUE(
                pollUntil([&] { return run.holdsOpen("p.out") || run.holdsOpen(".out.prn"); }));
            for (const int signal : c.ignored)
                run.signal(signal);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            pipe.write(c.arguments[0] == GRIDLOG ? listing.substr(listing.size() / 2)
                                                 : folder.read("irma.txt").substr(200));
            pipe.closeWriting();
        }
        EXPECT_EQ(run.wait(), c.status);
        if (c.errors) {
            EXPECT_EQ(run.errors(), c.errors);
        }
        EXPECT_EQ(entriesIn(folder.path()), before + (c.status == 0 && c.arguments[0] != GRIDLOG))
            << "no new file left beside an output";
        if (c.arguments[0] == GRIDLOG) {
            const std::string expected =
                kOlderPages + (c.status == 0 ? pagesOf(listing) : std::string());
            EXPECT_TRUE(folder.read("p.out") == expected);
        } else if (c.status == 0) {
            EXPECT_EQ(fileBytes(folder.path() / "out.prn"),
                      fileBytes(fs::path(SLICEUP_E2E_DATA) / "IRMA.PRN"));
        }
    }
}

// A FIFO's partner that comes a moment after the program opened it is waited for, as a slow
// pipe is: the writer of a listing or an input, the reader of a printer file or an output.
// The run then goes through as with a regular file.
TEST_F(ScriptRuns, AFifoPartnerMayComeLate) {
    const std::string listing = listingOf(3000);
    const std::string pages = gridlogPages(listing, "l.prn", "p.out");
    const std::string demo = SLICEUP_DEMO_DIR;
    const std::string records = fileBytes(fs::path(demo) / "A" / "IRMA.TXT");
    const std::string converted = fileBytes(fs::path(SLICEUP_E2E_DATA) / "IRMA.PRN");
    folder.write("irma.csv",
                 "column,start,length,type\na,0,12,text\nb,12,8,number\nc,20,12,text\n"
                 "d,32,38,text\n");
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        const char* fifo;
        bool programWrites;  // the FIFO is the program's output, which the test reads
        const std::string* bytes;
        const char* regular;  // the other file, and what it must hold afterwards
        const std::string* expected;
    };
    const Case cases[] = {
        {"a listing FIFO", {GRIDLOG, "l.prn", "p.out"}, "l.prn", false, &listing, "p.out", &pages},
        {"a printer FIFO", {GRIDLOG, "l.prn", "p.out"}, "p.out", true, &pages, "l.prn", &listing},
        {"an input FIFO",
         {SLICEUP_BINARY, "--layout", "irma.csv", "in.txt", "out.prn"},
         "in.txt",
         false,
         &records,
         "out.prn",
         &converted},
        {"an output FIFO",
         {SLICEUP_BINARY, "--layout", "irma.csv", "in.txt", "out.prn"},
         "out.prn",
         true,
         &converted,
         "in.txt",
         &records},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name : {"l.prn", "p.out", "in.txt", "out.prn"})
            fs::remove(folder.path() / name);
        ASSERT_EQ(::mkfifo((folder.path() / c.fifo).c_str(), 0600), 0);
        if (c.programWrites) folder.write(c.regular, *c.expected);
        ProgramRun run(ProgramStart(c.arguments, folder.path()));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_TRUE(run.running()) << run.errors();
        std::string got;
        const int fd = ::open((folder.path() / c.fifo).c_str(),
                              (c.programWrites ? O_RDONLY : O_WRONLY) | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        if (c.programWrites) {
            char bytes[65536];
            for (ssize_t n; (n = ::read(fd, bytes, sizeof bytes)) > 0;)
                got.append(bytes, static_cast<std::size_t>(n));
        } else {
            EXPECT_EQ(::write(fd, c.bytes->data(), c.bytes->size()),
                      static_cast<ssize_t>(c.bytes->size()));
        }
        ::close(fd);
        EXPECT_EQ(run.wait(), 0) << run.errors();
        if (c.programWrites) {
            EXPECT_TRUE(got == *c.bytes) << got.size() << " bytes of " << c.bytes->size();
        } else {
            EXPECT_TRUE(folder.read(c.regular) == *c.expected);
        }
    }
}

// Standard output is written as the descriptor it is, here a socket, which has no name to
// open again; one socket may carry the listing in and the pages out, as a terminal may.
TEST_F(ScriptRuns, StandardOutputMayBeASocket) {
    const std::string listing = listingOf(2000);
    const std::string pages = gridlogPages(listing, "l.prn", "p.out");
    folder.write("l.prn", listing);
    for (const bool listingToo : {false, true}) {
        SCOPED_TRACE(listingToo ? "the listing through the socket too" : "the pages only");
        int ends[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        ProgramRun run(ProgramStart({GRIDLOG, listingToo ? "-" : "l.prn", "-"}, folder.path())
                           .from(listingToo ? ends[0] : -1)
                           .to(ends[0]));
        ::close(ends[0]);
        std::thread sending([&] {
            if (!listingToo) return;
            EXPECT_EQ(::write(ends[1], listing.data(), listing.size()),
                      static_cast<ssize_t>(listing.size()));
            ::shutdown(ends[1], SHUT_WR);
        });
        std::string got;
        char bytes[65536];
        for (ssize_t n; (n = ::read(ends[1], bytes, sizeof bytes)) > 0;)
            got.append(bytes, static_cast<std::size_t>(n));
        sending.join();
        ::close(ends[1]);
        EXPECT_EQ(run.wait(), 0) << run.errors();
        const std::string expected = listingToo ? pagesOf(listing) : pages;
        EXPECT_EQ(got.size(), expected.size());
        EXPECT_TRUE(got == expected);
    }
}

// The listing itself as the printer file, by its name, a symbolic or a hard link, or as
// standard output: refused before a byte is printed, the listing left as it was.
TEST_F(ScriptRuns, TheListingIsNeverItsOwnPrinterFile) {
    const std::string listing = listingOf(200);
    folder.write("l.prn", listing);
    fs::create_symlink("l.prn", folder.path() / "soft.prn");
    fs::create_hard_link(folder.path() / "l.prn", folder.path() / "hard.prn");
    struct Case {
        std::vector<std::string> arguments;
        bool toStandardOutput;
        const char* errors;
    };
    const Case cases[] = {
        {{GRIDLOG, "l.prn", "l.prn"}, false, "gridlog: l.prn: the file is open as the input\n"},
        {{GRIDLOG, "l.prn", "soft.prn"},
         false,
         "gridlog: soft.prn: the file is open as the input\n"},
        {{GRIDLOG, "hard.prn", "l.prn"}, false, "gridlog: l.prn: the file is open as the input\n"},
        {{GRIDLOG, "l.prn", "-"},
         true,
         "gridlog: standard output: the file is open as the input\n"},
        {{GRIDLOG, "-", "l.prn"}, false, "gridlog: l.prn: the file is open as the input\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[1] + " " + c.arguments[2]);
        const int file = ::open((folder.path() / "l.prn").c_str(),
                                (c.toStandardOutput ? O_WRONLY | O_APPEND : O_RDONLY) | O_CLOEXEC);
        ProgramRun run(ProgramStart(c.arguments, folder.path())
                           .from(c.toStandardOutput ? -1 : file)
                           .to(c.toStandardOutput ? file : -1));
        ::close(file);
        EXPECT_EQ(run.wait(), 1);
        EXPECT_EQ(run.errors(), c.errors);
        EXPECT_TRUE(folder.read("l.prn") == listing);
    }
}

}  // namespace
