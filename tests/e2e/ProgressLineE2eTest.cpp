// The progress line of the runs without the screens, in a real terminal: each program's
// line is the text its progress screen writes at the place it names (SLICEUP's record
// number, GRIDLOG's status line), shown while the input keeps the run waiting and taken
// away at the end; a terminal that cannot take a line back gets none.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "FifoPartner.h"
#include "TmuxSession.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TestConsole.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FifoWriter;
using testing_support::fileBytes;
using testing_support::TempDir;
using testing_support::TmuxSession;

// A run whose input is a FIFO: the first part is sent at once, the rest when the test has
// seen what the terminal shows meanwhile.
struct ProgressCase {
    const char* program;
    std::string arguments;  // after the program; the input is IN
    std::string first;
    std::string rest;
    std::string progress;  // the whole line the terminal shows after the first part
};

std::string irmaRecords(int from, int to) {
    std::istringstream lines(fileBytes(fs::path(SLICEUP_DEMO_DIR) / "A" / "IRMA.TXT"));
    std::string records;
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number)
        if (number >= from && number <= to) records += line + "\n";
    return records;
}

std::string cellsOfRow(int row) {
    std::string cells;
    for (char column = 'A'; column <= 'E'; ++column)
        cells += std::string(1, column) + std::to_string(row) + ": 'x\r\n";
    return cells;
}

std::vector<ProgressCase> cases() {
    return {
        {SLICEUP_BINARY, "--layout irma.csv IN out.prn", irmaRecords(1, 3), irmaRecords(4, 20),
         "PROCESSING RECORD NUMBER:  3"},
        {GRIDLOG, "IN out.txt", cellsOfRow(1) + cellsOfRow(2), cellsOfRow(3),
         "Page.. 1  Rows.. 2  Cols.. 5  cells.. 10"},
    };
}

class ProgressLineE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
        folder.write("irma.csv",
                     "column,start,length,type\na,0,12,text\nb,12,8,number\n"
                     "c,20,12,text\nd,32,38,text\n");
        ASSERT_EQ(mkfifo((folder.path() / "IN").c_str(), 0600), 0);
    }
    // Starts the program from a shell, with `before` in front of it on the command line.
    void start(TmuxSession& tmux, const ProgressCase& c, const std::string& before) const {
        tmux.run(before + TmuxSession::quoted(c.program) + " " + c.arguments +
                 "; echo \"exit=$?\"");
    }
    // Whether the terminal shows `line` as one whole line within `timeout`.
    static bool showsLine(const TmuxSession& tmux, const std::string& line,
                          std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            if (("\n" + tmux.capture()).find("\n" + line + "\n") != std::string::npos) return true;
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    TempDir folder;
};

TEST_F(ProgressLineE2e, EachProgramShowsTheTextOfItsProgressPlace) {
    for (const ProgressCase& c : cases()) {
        fs::remove(folder.path() / "out.prn");
        fs::remove(folder.path() / "out.txt");
        TmuxSession tmux(folder.path());
        ASSERT_TRUE(tmux.started());
        FifoWriter writer(folder.path() / "IN", c.first);
        start(tmux, c, "");
        EXPECT_TRUE(showsLine(tmux, c.progress)) << c.program << "\n" << tmux.capture();
        writer.finish(c.rest);
        ASSERT_TRUE(tmux.waitFor("exit=0")) << tmux.capture();
        // Taken away before the run's last words.
        EXPECT_EQ(tmux.capture().find(c.progress.substr(0, 10)), std::string::npos)
            << tmux.capture();
    }
}

// A dumb terminal knows no erase to the end of the line: each showing would stand beside
// the last. It gets nothing while the run waits, and the run goes through as ever.
TEST_F(ProgressLineE2e, ADumbTerminalGetsNoProgressLine) {
    for (const ProgressCase& c : cases()) {
        TmuxSession tmux(folder.path());
        ASSERT_TRUE(tmux.started());
        FifoWriter writer(folder.path() / "IN", c.first);
        start(tmux, c, "TERM=dumb ");
        // Several times as long as a shown line takes to come.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        EXPECT_EQ(tmux.capture().find(c.progress.substr(0, 10)), std::string::npos)
            << c.program << "\n"
            << tmux.capture();
        writer.finish(c.rest);
        ASSERT_TRUE(tmux.waitFor("exit=0")) << tmux.capture();
    }
}

}  // namespace
