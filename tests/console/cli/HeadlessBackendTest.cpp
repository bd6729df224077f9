// The progress line of a run without the screens: the program's own progress text, shown
// again only when it changed, and taken away at the end; and shown only on a terminal that
// can take the line back and that the run's output does not go to.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "console/Console.h"
#include "console/cli/HeadlessBackend.h"
#include "console/cli/RunWithoutScreens.h"

namespace {

struct Pipe {
    Pipe() { EXPECT_EQ(::pipe2(fds, O_NONBLOCK), 0); }
    ~Pipe() {
        ::close(fds[0]);
        ::close(fds[1]);
    }
    std::string drain() const {
        std::string bytes;
        char buffer[256];
        ssize_t got;
        while ((got = ::read(fds[0], buffer, sizeof buffer)) > 0)
            bytes.append(buffer, static_cast<std::size_t>(got));
        return bytes;
    }
    int fds[2] = {-1, -1};
};

// A pseudo-terminal: the backend shows on its terminal end, the test reads the other and
// sets the window's width.
struct Terminal {
    Terminal() {
        other = ::posix_openpt(O_RDWR | O_NOCTTY);
        EXPECT_GE(other, 0);
        EXPECT_EQ(::grantpt(other), 0);
        EXPECT_EQ(::unlockpt(other), 0);
        end = ::open(::ptsname(other), O_RDWR | O_NOCTTY);
        EXPECT_GE(end, 0);
        termios modes{};
        ::tcgetattr(end, &modes);
        ::cfmakeraw(&modes);
        ::tcsetattr(end, TCSANOW, &modes);
    }
    ~Terminal() {
        ::close(end);
        ::close(other);
    }
    void setWidth(unsigned short columns) const {
        winsize size{};
        size.ws_row = 25;
        size.ws_col = columns;
        EXPECT_EQ(::ioctl(end, TIOCSWINSZ, &size), 0);
    }
    std::string drain() const {
        std::string bytes;
        char buffer[256];
        pollfd ready{other, POLLIN, 0};
        while (::poll(&ready, 1, 50) > 0) {
            const ssize_t got = ::read(other, buffer, sizeof buffer);
            if (got <= 0) break;
            bytes.append(buffer, static_cast<std::size_t>(got));
        }
        return bytes;
    }
    int other = -1;
    int end = -1;
};

TEST(HeadlessBackend, ShowsTheProgressTextOfItsRowAndClearsItAtTheEnd) {
    Pipe pipe;
    console::HeadlessBackend backend({3, 20}, pipe.fds[1]);
    console::Console con(backend);
    con.moveCursor(1, 1);
    con.writeItem("not the progress", console::After::EndLine);
    con.moveCursor(3, 20);
    con.writeItem("PROCESSING RECORD NUMBER:  7 ", console::After::EndLine);
    backend.present(con.screen());
    EXPECT_EQ(pipe.drain(), "\rPROCESSING RECORD NUMBER:  7\x1b[K");
    backend.present(con.screen());
    EXPECT_EQ(pipe.drain(), "") << "the same text is not shown again";
    backend.clearProgress();
    EXPECT_EQ(pipe.drain(), "\r\x1b[K");
    backend.clearProgress();
    EXPECT_EQ(pipe.drain(), "");
    EXPECT_EQ(backend.pollKey(), "");
    EXPECT_THROW(backend.waitForKey(con.screen()), std::logic_error);
}

// The console passes a change on only once the ticker has raised the flag: a program that
// changes its screen all the time has its progress shown a few times a second, not at
// every change.
TEST(HeadlessBackend, ShowsTheProgressAFewTimesASecondWhileTheScreenChanges) {
    Pipe pipe;
    console::HeadlessBackend backend({3, 20}, pipe.fds[1]);
    console::Console con(backend);
    std::string shown;
    int changes = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::count(shown.begin(), shown.end(), '\r') < 2 &&
           std::chrono::steady_clock::now() < until) {
        con.moveCursor(3, 20);
        con.writeItem("RECORD " + std::to_string(++changes), console::After::EndLine);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        shown += pipe.drain();
    }
    ASSERT_EQ(std::count(shown.begin(), shown.end(), '\r'), 2) << "shown: " << shown;
    // Passed on at every change, the two shows would come with the first two changes.
    EXPECT_GT(changes, 5) << "each show comes a tick after the last";
    EXPECT_EQ(shown.rfind("\rRECORD ", 0), 0u);
}

// The line leaves the terminal's last column free, so a narrow window never wraps it: a text
// too long loses its middle, keeping what it counts and the count. The width is asked at
// every showing, as the window may change.
TEST(HeadlessBackend, TheProgressLineFitsTheTerminalsWidth) {
    struct Case {
        unsigned short width;
        const char* shown;
    };
    const Case cases[] = {
        {80, "PROCESSING RECORD NUMBER:  7"},
        {28, "PROCESSING R...D NUMBER:  7"},
        {29, "PROCESSING RECORD NUMBER:  7"},
        {12, "PROC...:  7"},
        {4, "PRO"},
        {1, ""},
    };
    Terminal terminal;
    console::HeadlessBackend backend({3, 20}, terminal.end);
    console::Console con(backend);
    con.moveCursor(3, 20);
    con.writeItem("PROCESSING RECORD NUMBER:  7 ", console::After::EndLine);
    for (const Case& c : cases) {
        terminal.setWidth(c.width);
        backend.present(con.screen());
        EXPECT_EQ(terminal.drain(), std::string("\r") + c.shown + "\x1b[K") << c.width;
    }
}

// Standard error and output on other files, and TERM set or unset, for the length of a run.
class Redirected {
  public:
    Redirected(int errorFd, int outputFd, const char* term)
        : savedError_(::dup(STDERR_FILENO)), savedOutput_(::dup(STDOUT_FILENO)) {
        if (const char* was = std::getenv("TERM")) savedTerm_ = was;
        std::fflush(stdout);
        ::dup2(errorFd, STDERR_FILENO);
        ::dup2(outputFd, STDOUT_FILENO);
        setTerm(term);
    }
    ~Redirected() {
        std::fflush(stdout);
        ::dup2(savedError_, STDERR_FILENO);
        ::dup2(savedOutput_, STDOUT_FILENO);
        ::close(savedError_);
        ::close(savedOutput_);
        setTerm(savedTerm_ ? savedTerm_->c_str() : nullptr);
    }
    Redirected(const Redirected&) = delete;
    Redirected& operator=(const Redirected&) = delete;

  private:
    static void setTerm(const char* term) {
        if (term != nullptr) {
            ::setenv("TERM", term, 1);
        } else {
            ::unsetenv("TERM");
        }
    }

    int savedError_;
    int savedOutput_;
    std::optional<std::string> savedTerm_;
};

// A run without the screens whose body changes its progress again and again, for a few
// ticks of the progress, or until `shown` says its progress was seen.
void runChangingProgress(bool writesStandardOutput, bool quiet,
                         const std::function<bool()>& shown) {
    const console::ProgramInfo info{"test", "1", "", {}};
    const console::HeadlessRun run{{3, 20}, writesStandardOutput, quiet};
    console::runWithoutScreens(info, {}, run, [&](console::Console& con) {
        const auto start = std::chrono::steady_clock::now();
        const auto limit = std::chrono::milliseconds(400);
        for (int n = 1; std::chrono::steady_clock::now() - start < limit && !shown(); ++n) {
            con.moveCursor(3, 20);
            con.writeItem("RECORD " + std::to_string(n), console::After::EndLine);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return std::string();
    });
}

// The progress is shown while standard error is a terminal and TERM names one, unless the
// run is quiet or writes to standard output and that is the terminal too. The cases that show it
// prove that the same run would.
TEST(HeadlessBackend, WithoutATerminalNothingIsShown) {
    enum class Error { Pipe, Terminal };
    enum class Output { Pipe, SameTerminal };
    struct Case {
        const char* what;
        Error error;
        Output output;
        bool writesStandardOutput;
        const char* term;  // nullptr: unset
        bool shown;
        bool quiet = false;
    };
    const Case cases[] = {
        {"standard error on a pipe", Error::Pipe, Output::Pipe, false, "xterm", false},
        {"standard output on the same terminal", Error::Terminal, Output::SameTerminal, true,
         "xterm", false},
        {"a dumb terminal", Error::Terminal, Output::Pipe, false, "dumb", false},
        {"no TERM", Error::Terminal, Output::Pipe, false, nullptr, false},
        {"nothing written to standard output", Error::Terminal, Output::SameTerminal, false,
         "xterm", true},
        {"standard output on a pipe", Error::Terminal, Output::Pipe, true, "xterm", true},
        {"a quiet run", Error::Terminal, Output::Pipe, false, "xterm", false, true},
    };
    for (const Case& c : cases) {
        Pipe error;
        Pipe output;
        Terminal terminal;
        terminal.setWidth(80);
        std::string shown;
        // A case that shows the progress ends its run once it was seen.
        const auto seen = [&] {
            if (c.error == Error::Pipe) return false;
            shown += terminal.drain();
            return c.shown && shown.find("RECORD") != std::string::npos;
        };
        {
            const Redirected redirected(c.error == Error::Pipe ? error.fds[1] : terminal.end,
                                        c.output == Output::Pipe ? output.fds[1] : terminal.end,
                                        c.term);
            runChangingProgress(c.writesStandardOutput, c.quiet, seen);
        }
        shown += c.error == Error::Pipe ? error.drain() : terminal.drain();
        if (c.shown) {
            EXPECT_NE(shown.find("RECORD"), std::string::npos) << c.what;
        } else {
            EXPECT_EQ(shown, "") << c.what;
        }
    }
}

}  // namespace
