// GRIDLOG in real terminals of several types: the cursor where an answer is edited, and
// Ctrl+C in an answer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "TmuxSession.h"
#include "tests/support/TestConsole.h"

namespace {

using testing_support::TempDir;
using testing_support::TmuxSession;

// Runs GRIDLOG over a copy of the demo drive B from a shell that afterwards says how it
// ended and whether the terminal modes are the ones it had before ("modes kept").
class GridlogTerminalE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
        std::ifstream demo(std::string(LISTER_DEMO_DRIVE) + "/DEMO.PRN", std::ios::binary);
        std::ostringstream listing;
        listing << demo.rdbuf();
        folder_.write("B/DEMO.PRN", listing.str());
        freshTerminal();
    }
    // A new window for every run, so that nothing of an earlier run is read for this one.
    void freshTerminal() {
        tmux_ = std::make_unique<TmuxSession>(folder_.path());
        ASSERT_TRUE(tmux_->started());
    }

    void start(const std::string& environment) {
        tmux_->run("stty -g >modes.before; " + environment + TmuxSession::quoted(GRIDLOG) +
                   " 2>stderr.txt; echo \"exit=$?\"; stty -g | cmp -s - modes.before && echo "
                   "'modes kept'; sed 's/^/stderr: /' stderr.txt");
    }
    void expectEnd(const std::string& exitLine) {
        ASSERT_TRUE(tmux_->waitFor(exitLine)) << tmux_->capture();
        EXPECT_TRUE(tmux_->waitFor("modes kept")) << tmux_->capture();
    }

    TempDir folder_;
    std::unique_ptr<TmuxSession> tmux_;
};

// tmux's own type has an alternate screen and can hide the cursor; vt100 can do neither.
const char* const kTerminalTypes[] = {"", "TERM=vt100 ", "TERM=linux "};

TEST_F(GridlogTerminalE2e, TheCursorStandsWhereTheAnswerIsEditedAndCtrlCEndsWith130) {
    for (const std::string type : kTerminalTypes) {
        SCOPED_TRACE(type);
        freshTerminal();
        start(type);
        ASSERT_TRUE(tmux_->waitFor("Cell width for print-out 5-100 (15)....?")) << tmux_->capture();
        // The question stands at row 6 from column 5, its answer from column 46.
        tmux_->type("123");
        tmux_->keys({"Left"});
        EXPECT_TRUE(tmux_->waitForCursor({6, 48, true})) << tmux_->cursor().column;
        tmux_->keys({"Home"});
        EXPECT_TRUE(tmux_->waitForCursor({6, 46, true})) << tmux_->cursor().column;
        tmux_->keys({"C-c"});
        expectEnd("exit=130");
    }
}

}  // namespace
