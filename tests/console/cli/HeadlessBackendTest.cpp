// The progress line of a run without the screens: the program's own progress text, shown
// again only when it changed, and taken away at the end.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "console/Console.h"
#include "console/cli/HeadlessBackend.h"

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

TEST(HeadlessBackend, WithoutATerminalNothingIsShown) {
    console::HeadlessBackend backend({3, 20}, -1);
    console::Console con(backend);
    con.moveCursor(3, 20);
    con.writeItem("PROCESSING", console::After::EndLine);
    backend.present(con.screen());
    backend.clearProgress();  // and nothing fails
}

}  // namespace
