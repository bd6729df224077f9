// The terminal backend in a real terminal: the probe program run in tmux shows its screen,
// gets every key with its PC code, asks for a larger window when it is too small, and
// leaves the terminal as it found it however it ends.
#include <gtest/gtest.h>

#include <csignal>
#include <regex>
#include <string>

#include "TmuxSession.h"
#include "tests/support/TestConsole.h"

namespace {

using testing_support::TempDir;
using testing_support::TmuxSession;

// Runs the probe from a shell that afterwards says how it ended and whether the terminal
// modes are the ones it had before ("modes kept").
class TerminalBackendE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
        tmux_ = std::make_unique<TmuxSession>(folder_.path());
        ASSERT_TRUE(tmux_->started());
    }

    void start(const std::string& commandLine) {
        tmux_->run("stty -g >modes.before; " + commandLine +
                   " 2>stderr.txt; echo \"exit=$?\"; stty -g | cmp -s - modes.before && echo "
                   "'modes kept'; sed 's/^/stderr: /' stderr.txt");
    }
    void startProbe(const std::string& environment = {}) {
        start(environment + TmuxSession::quoted(TERMINAL_PROBE));
        ASSERT_TRUE(tmux_->waitFor("ready")) << tmux_->capture();
    }
    void expectEnd(const std::string& exitLine) {
        ASSERT_TRUE(tmux_->waitFor(exitLine)) << tmux_->capture();
        EXPECT_TRUE(tmux_->waitFor("modes kept")) << tmux_->capture();
    }

    TempDir folder_;
    std::unique_ptr<TmuxSession> tmux_;
};

TEST_F(TerminalBackendE2e, KeysArriveWithTheirPcCodes) {
    startProbe();
    struct Press {
        const char* tmuxKey;  // as tmux names it
        const char* shown;    // as the probe names the key it got
    };
    const Press presses[] = {
        {"Up", "E72"},      {"Down", "E80"},    {"Left", "E75"},     {"Right", "E77"},
        {"Home", "E71"},    {"End", "E79"},     {"PPage", "E73"},    {"NPage", "E81"},
        {"IC", "E82"},      {"DC", "E83"},      {"F1", "E59"},       {"F5", "E63"},
        {"F10", "E68"},     {"C-Left", "E115"}, {"C-Right", "E116"}, {"C-End", "E117"},
        {"C-Home", "E119"}, {"M-x", "E45"},     {"BSpace", "C8"},    {"Enter", "C13"},
        {"Tab", "C9"},      {"Escape", "C27"},  {"C-c", "C3"},       {"C-s", "C19"},
        {"C-q", "C17"},     {"A", "C65"},       {"+", "C43"},        {"C-j", "C10"},
    };
    int count = 0;
    for (const Press& press : presses) {
        tmux_->keys({press.tmuxKey});
        const std::string line = "key " + std::to_string(++count) + ": <" + press.shown + ">";
        ASSERT_TRUE(tmux_->waitFor(line)) << press.tmuxKey << "\n" << tmux_->capture();
    }
    // A typed character that the PC has arrives as its PC code; a Backspace sent as 8.
    tmux_->type("\xc3\xa9");
    ASSERT_TRUE(tmux_->waitFor("key " + std::to_string(++count) + ": <C130>")) << tmux_->capture();
    tmux_->bytes("\b");
    ASSERT_TRUE(tmux_->waitFor("key " + std::to_string(++count) + ": <C8>")) << tmux_->capture();
    // The Linux console's Shift+F1 (its F13), which tmux has no name for.
    tmux_->bytes("\x1b[25~");
    ASSERT_TRUE(tmux_->waitFor("key " + std::to_string(++count) + ": <E84>")) << tmux_->capture();
    tmux_->keys({"q"});
    expectEnd("exit=0");
}

TEST_F(TerminalBackendE2e, ShowsPcCharactersAndLeavesTheScreenReadable) {
    startProbe();
    const std::string screen = tmux_->capture();
    EXPECT_NE(screen.find("chars \xe2\x96\x92\xe2\x94\x80\xe2\x94\x82\xe2\x94\x8c\xc3\xa9"
                          "\xe2\x98\xba\xe2\x99\xa5 end"),
              std::string::npos)
        << screen;
    // Bright green on blue: tmux writes the colours it holds as SGR sequences.
    const std::string colours = tmux_->captureWithColours();
    EXPECT_TRUE(colours.find("\x1b[92m") != std::string::npos ||
                colours.find("\x1b[1m\x1b[32m") != std::string::npos ||
                colours.find("\x1b[32m") != std::string::npos)
        << colours;
    EXPECT_NE(colours.find("\x1b[44m"), std::string::npos) << colours;
    tmux_->keys({"q"});
    expectEnd("exit=0");
    // The last screen stays in the shell's window once the alternate screen is left.
    const std::string after = tmux_->capture();
    const auto exitAt = after.find("exit=0");
    EXPECT_NE(after.rfind("PROBE bright green on blue", exitAt), std::string::npos) << after;
}

TEST_F(TerminalBackendE2e, BrightColoursInBoldOnEightColours) {
    startProbe("TERM=screen ");
    const std::string colours = tmux_->captureWithColours();
    EXPECT_NE(colours.find("\x1b[1m\x1b[32m\x1b[44mPROBE"), std::string::npos) << colours;
    tmux_->keys({"q"});
    expectEnd("exit=0");
}

TEST_F(TerminalBackendE2e, NoColorShowsBrightAsBoldWithoutColours) {
    startProbe("NO_COLOR=1 ");
    const std::string colours = tmux_->captureWithColours();
    // Bright on a background: bold and reverse, and no colour anywhere on the screen.
    EXPECT_TRUE(std::regex_search(colours, std::regex("\x1b\\[1(m\x1b\\[|;)7mPROBE"))) << colours;
    EXPECT_FALSE(std::regex_search(colours, std::regex("\x1b\\[(3|4|9|10)[0-7]m"))) << colours;
    tmux_->keys({"q"});
    expectEnd("exit=0");
}

TEST_F(TerminalBackendE2e, AnEmptyNoColorKeepsTheColours) {
    startProbe("NO_COLOR= ");
    EXPECT_NE(tmux_->captureWithColours().find("\x1b[44m"), std::string::npos)
        << tmux_->captureWithColours();
    tmux_->keys({"q"});
    expectEnd("exit=0");
}

TEST_F(TerminalBackendE2e, WithoutUtf8PcCharactersBecomeAscii) {
    startProbe("LC_ALL=C ");
    EXPECT_TRUE(tmux_->waitFor("chars #-|+e")) << tmux_->capture();
    tmux_->keys({"q"});
    expectEnd("exit=0");
}

TEST_F(TerminalBackendE2e, GraphicsPointsAsBrailleAndNothingLeftAfterwards) {
    startProbe();
    tmux_->keys({"g"});
    ASSERT_TRUE(tmux_->waitFor("GRAPHICS")) << tmux_->capture();
    const std::string screen = tmux_->capture();
    EXPECT_NE(screen.find("    \xe2\xa3\xbf"), std::string::npos) << screen;  // row 5: full cell
    EXPECT_NE(screen.find("\n\xe2\xa0\x81"), std::string::npos) << screen;    // row 7: one dot
    tmux_->keys({"q"});
    expectEnd("exit=0");
    // Leaving the graphics mode clears the display: the probe's screen is not printed.
    EXPECT_EQ(tmux_->capture().find("GRAPHICS"), std::string::npos) << tmux_->capture();
}

TEST_F(TerminalBackendE2e, FailureReportOnStandardErrorAfterRestoring) {
    startProbe();
    tmux_->keys({"e"});
    expectEnd("exit=1");
    EXPECT_TRUE(
        tmux_->waitFor("stderr: terminal_probe: no such file (File not found, error 53, probe)"))
        << tmux_->capture();
}

TEST_F(TerminalBackendE2e, InternalFaultRestoresTheTerminal) {
    startProbe();
    tmux_->keys({"x"});
    expectEnd("exit=2");
    EXPECT_TRUE(tmux_->waitFor("probe fault")) << tmux_->capture();
}

TEST_F(TerminalBackendE2e, AsksForALargerWindowAndRedrawsWhenItGrows) {
    startProbe();
    tmux_->resize(60, 20);
    ASSERT_TRUE(tmux_->waitFor("Please make the terminal at least 80 x 25 (now 60 x 20)"))
        << tmux_->capture();
    tmux_->keys({"Up"});
    tmux_->resize(80, 25);
    ASSERT_TRUE(tmux_->waitForGone("Please make")) << tmux_->capture();
    EXPECT_TRUE(tmux_->waitFor("PROBE bright green on blue")) << tmux_->capture();
    EXPECT_TRUE(tmux_->waitFor("key 1: <E72>")) << tmux_->capture();
    tmux_->keys({"q"});
    expectEnd("exit=0");
}

// Keys typed while the notice hides the screen are not acted on unseen: they wait, in
// order, until the screen is back.
TEST_F(TerminalBackendE2e, KeysWaitWhileTheWindowIsTooSmall) {
    startProbe();
    tmux_->resize(60, 20);
    ASSERT_TRUE(tmux_->waitFor("Please make the terminal")) << tmux_->capture();
    tmux_->keys({"Up", "q"});
    EXPECT_FALSE(tmux_->waitFor("exit=0", std::chrono::milliseconds(500))) << tmux_->capture();
    EXPECT_NE(tmux_->capture().find("Please make the terminal"), std::string::npos)
        << tmux_->capture();
    tmux_->resize(80, 25);
    expectEnd("exit=0");
    // The probe's last screen, left in the shell, shows the Up taken before the q.
    EXPECT_NE(tmux_->capture().find("key 1: <E72>"), std::string::npos) << tmux_->capture();
}

// Every signal that ends a process ends the run with the terminal restored, and the
// process then ends by that signal, as the shell reports it (128 + its number). (SIGINT
// too, but a shell whose command was ended by it drops the rest of the command line.)
TEST_F(TerminalBackendE2e, SignalsThatEndTheRunRestoreTheTerminal) {
    for (const int signal : {SIGTERM, SIGHUP, SIGUSR1, SIGUSR2, SIGALRM}) {
        SCOPED_TRACE(signal);
        tmux_->run("clear");
        ASSERT_TRUE(tmux_->waitForGone("exit=")) << tmux_->capture();
        startProbe();
        std::smatch pid;
        const std::string screen = tmux_->capture();
        ASSERT_TRUE(std::regex_search(screen, pid, std::regex("pid (\\d+) ready"))) << screen;
        ASSERT_EQ(kill(std::stoi(pid[1]), signal), 0);
        expectEnd("exit=" + std::to_string(128 + signal));
    }
}

TEST_F(TerminalBackendE2e, CrashRestoresTheTerminal) {
    startProbe();
    tmux_->keys({"s"});
    expectEnd("exit=139");  // the crash still ends the program as a crash
}

// Also where the terminal has no alternate screen (vt100, linux): the last screen stays
// readable in the shell, written once.
TEST_F(TerminalBackendE2e, SliceupEndsWithTheTerminalRestored) {
    for (const std::string type : {"", "TERM=vt100 ", "TERM=linux "}) {
        SCOPED_TRACE(type);
        tmux_ = std::make_unique<TmuxSession>(folder_.path());
        ASSERT_TRUE(tmux_->started());
        start(type + TmuxSession::quoted(SLICEUP));
        ASSERT_TRUE(tmux_->waitFor("<SLICEUP>")) << tmux_->capture();
        tmux_->keys({"Escape"});
        ASSERT_TRUE(tmux_->waitFor("EXIT")) << tmux_->capture();
        tmux_->keys({"Y"});
        expectEnd("exit=0");
        const std::string after = tmux_->capture();
        const std::string question = "Do you want to EXIT the program? (Y/N)";
        const auto at = after.find(question);
        EXPECT_NE(at, std::string::npos) << after;
        EXPECT_EQ(after.find(question, at + question.size()), std::string::npos) << after;
    }
}

}  // namespace
