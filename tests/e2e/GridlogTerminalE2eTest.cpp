// GRIDLOG in real terminals of several types: the cursor where an answer is edited, Ctrl+C
// in an answer, a clean end where the terminal has no alternate screen, and a terminal
// type that cannot serve refused by name.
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

// Braille characters (U+2800 to U+28FF) are how the graphics screen shows its points.
bool showsBraille(const std::string& screen) {
    for (std::size_t i = 0; i + 1 < screen.size(); ++i)
        if (screen[i] == '\xe2' && (static_cast<unsigned char>(screen[i + 1]) & 0xFC) == 0xA0)
            return true;
    return false;
}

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

TEST_F(GridlogTerminalE2e, NothingOfTheGraphicsScreenStaysAfterTheRun) {
    for (const std::string type : kTerminalTypes) {
        SCOPED_TRACE(type);
        std::filesystem::remove(folder_.path() / "lpt1.out");
        freshTerminal();
        start(type);
        ASSERT_TRUE(tmux_->waitFor("Cell width")) << tmux_->capture();
        ASSERT_TRUE(showsBraille(tmux_->capture())) << tmux_->capture();
        tmux_->keys({"Enter", "Enter", "Enter"});
        ASSERT_TRUE(tmux_->waitFor("Name of lotus file")) << tmux_->capture();
        tmux_->type("DEMO");
        tmux_->keys({"Enter"});
        expectEnd("exit=0");
        const std::string after = tmux_->capture();
        EXPECT_FALSE(showsBraille(after)) << after;
        EXPECT_EQ(after.find("GRIDLOG: version"), std::string::npos) << after;
        EXPECT_EQ(after.find("end of file found"), std::string::npos) << after;
        EXPECT_TRUE(std::filesystem::exists(folder_.path() / "lpt1.out"));
    }
}

// The message names the type, so that the user sees what to set differently.
TEST_F(GridlogTerminalE2e, ATerminalTypeThatCannotServeIsRefusedByName) {
    const struct {
        const char* type;
        const char* message;
    } cases[] = {
        {"TERM=dumb ", "gridlog: the terminal type 'dumb' cannot place the cursor (TERM)\n"},
        {"TERM=no-such-term ", "gridlog: the terminal type 'no-such-term' is unknown (TERM)\n"},
    };
    for (const auto& c : cases) {
        freshTerminal();
        start(c.type);
        expectEnd("exit=1");
        EXPECT_EQ(folder_.read("stderr.txt"), c.message);
        EXPECT_FALSE(std::filesystem::exists(folder_.path() / "lpt1.out"));
    }
}

}  // namespace
