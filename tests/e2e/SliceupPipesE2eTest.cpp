// SLICEUP in a real terminal with input and output files that are FIFOs, devices or limited
// in size: each ends in the error screen with its code, never stuck and never killed, and
// the program goes on as after any error (a FIFO that nobody comes to read is given up after
// the device time-out, as SLICEUP hears no key while it converts); an input that comes a
// piece at a time shows the conversion screen while SLICEUP waits for it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "FifoPartner.h"
#include "GridlogPages.h"
#include "TmuxSession.h"
#include "tests/support/TestConsole.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FifoWriter;
using testing_support::fileBytes;
using testing_support::TempDir;
using testing_support::TmuxSession;

// SLICEUP started from a shell in a folder whose drive A holds the demo IRMA.TXT and a
// larger BIG.TXT, and drive B one file. The shell then says how SLICEUP ended and whether
// the terminal modes are the ones from before.
class SliceupShell {
  public:
    SliceupShell() {
        folder.write("A/IRMA.TXT", irma());
        std::string big;
        for (int i = 0; i < 3000; ++i)
            big += "RECORD " + std::to_string(100000 + i) + std::string(67, '.') + "\r\n";
        folder.write("A/BIG.TXT", big);
        folder.makeListableDrive('B');
        tmux = std::make_unique<TmuxSession>(folder.path());
    }
    static std::string irma() { return fileBytes(fs::path(SLICEUP_DEMO_DIR) / "A" / "IRMA.TXT"); }
    void fifo(const std::string& name) const {
        ASSERT_EQ(mkfifo((folder.path() / name).c_str(), 0600), 0);
    }
    // `before` is put in front of the program on the command line. In a subshell: the
    // interactive shell would give up the rest of the line after a program that an
    // interrupt ended.
    void start(const std::string& before = {}) const {
        tmux->run("(stty -g >modes.before; " + before + TmuxSession::quoted(SLICEUP_BINARY) +
                  "; echo \"exit=$?\"; stty -g | cmp -s - modes.before && echo 'modes kept')");
        waitFor("Which disk (A-D) has your INPUT file?");
    }
    void waitFor(const std::string& text) const {
        ASSERT_TRUE(tmux->waitFor(text)) << "waiting for: " << text << "\n" << tmux->capture();
    }
    // Names are typed in lower case: SLICEUP has Caps Lock on.
    void chooseFiles(const std::string& input, const std::string& output) const {
        tmux->type("a");
        waitFor("Which TEXT file do you want to convert?");
        tmux->type(input);
        tmux->keys({"Enter"});
        waitFor("Which disk (A-D) gets your OUTPUT file?");
        tmux->type("b");
        waitFor("What file name do you want for your output?");
        tmux->type(output);
        tmux->keys({"Enter"});
    }
    // The whole record as one field, its type as classified, up to the numbering question.
    void markOneField() const {
        waitFor("serving as your template:");
        tmux->keys({"Enter"});
        waitFor("Here is the record layout so far.");
        tmux->keys({"Enter"});
        waitFor("Do you want OUTPUT LINES NUMBERED? (Y/N)");
    }
    // From here on the input A:IRMA.TXT is a FIFO: the first three records of the demo,
    // for its writer to send at once, and the rest.
    std::pair<std::string, std::string> inputBecomesFifo() const {
        fs::remove(folder.path() / "A/IRMA.TXT");
        fifo("A/IRMA.TXT");
        const std::string records = irma();
        std::size_t third = 0;
        for (int line = 0; line < 3; ++line)
            third = records.find("\r\n", third) + 2;
        return {records.substr(0, third), records.substr(third)};
    }
    // After the error screen: a key, the input screen, Esc, and the exit question.
    void leaveAfterTheError() const {
        waitFor("Press a key to continue...");
        tmux->type("x");
        waitFor("Which disk (A-D) has your INPUT file?");
        tmux->keys({"Escape"});
        waitFor("Do you want to EXIT the program? (Y/N)");
        tmux->type("y");
        waitFor("exit=0");
        waitFor("modes kept");
    }

    TempDir folder;
    std::unique_ptr<TmuxSession> tmux;
};

class SliceupPipesE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    }
};

TEST_F(SliceupPipesE2e, SpecialFilesEndInTheErrorScreen) {
    struct Case {
        const char* what;
        std::function<void(const SliceupShell&)> prepare;
        const char* before;  // on the command line, before the program
        const char* input;
        bool converts;  // the error comes in the conversion, not with the samples
        const char* error;
    };
    const Case cases[] = {
        {"an input that is a link to /dev/zero",
         [](const SliceupShell& shell) {
             fs::create_symlink("/dev/zero", shell.folder.path() / "A/ZERO.TXT");
         },
         "", "zero.txt", false, "error 57 occurred in line 270"},
        {"an output FIFO that nobody comes to read",
         [](const SliceupShell& shell) { shell.fifo("B/OUT.PRN"); }, "", "irma.txt", true,
         "error 24 occurred in line 600"},
        {"an output FIFO whose reader leaves after 100 bytes",
         [](const SliceupShell& shell) { shell.fifo("B/OUT.PRN"); },
         "head -c 100 B/OUT.PRN >/dev/null & ", "big.txt", true, "error 25 occurred in line 660"},
        {"the output file past the file-size limit", [](const SliceupShell&) {}, "ulimit -f 1; ",
         "irma.txt", true, "error 61 occurred in line 660"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SliceupShell shell;
        ASSERT_TRUE(shell.tmux->started());
        c.prepare(shell);
        shell.start(c.before);
        shell.chooseFiles(c.input, "out.prn");
        if (c.converts) {
            shell.markOneField();
            shell.tmux->type("n");
        }
        // The device time-out is 10 seconds.
        ASSERT_TRUE(shell.tmux->waitFor(c.error, std::chrono::seconds(20)))
            << shell.tmux->capture();
        shell.leaveAfterTheError();
    }
}

// The input comes through a FIFO a piece at a time: while SLICEUP waits for the next piece
// the conversion screen shows the records converted so far.
TEST_F(SliceupPipesE2e, ASlowInputShowsTheConversionScreen) {
    SliceupShell shell;
    ASSERT_TRUE(shell.tmux->started());
    shell.start();
    shell.chooseFiles("irma.txt", "out.prn");
    shell.markOneField();
    const auto [first, rest] = shell.inputBecomesFifo();
    FifoWriter writer(shell.folder.path() / "A/IRMA.TXT", first);
    shell.tmux->type("n");
    shell.waitFor("PROCESSING RECORD NUMBER:  3");
    EXPECT_NE(shell.tmux->capture().find("Here goes... SAVING RECORDS TO: B:OUT.PRN"),
              std::string::npos);
    writer.finish(rest);
    shell.waitFor("All done. B:OUT.PRN contains 20 lines.");
    shell.tmux->type("y");
    shell.waitFor("exit=0");
    shell.waitFor("modes kept");
}

// A signal while the conversion waits for more records ends the run by that signal, with
// the terminal restored: the output holds the lines converted so far but not the Ctrl-Z of a
// complete file, and the run says below its screen at which record it stopped.
TEST_F(SliceupPipesE2e, ASignalLeavesTheOutputUnfinished) {
    const struct {
        const char* signal;
        int status;
    } cases[] = {{"TERM", 143}, {"HUP", 129}, {"INT", 130}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signal);
        SliceupShell shell;
        ASSERT_TRUE(shell.tmux->started());
        shell.start("sh -c 'echo $$ >sliceup.pid; exec \"$0\"' ");
        shell.chooseFiles("irma.txt", "out.prn");
        shell.markOneField();
        FifoWriter writer(shell.folder.path() / "A/IRMA.TXT", shell.inputBecomesFifo().first);
        shell.tmux->type("n");
        shell.waitFor("PROCESSING RECORD NUMBER:  3");
        const std::string pid = fileBytes(shell.folder.path() / "sliceup.pid");
        ASSERT_EQ(std::system(("kill -" + std::string(c.signal) + " " + pid).c_str()), 0);
        shell.waitFor("exit=" + std::to_string(c.status));
        shell.waitFor("modes kept");
        // The line is wider than the window, which wraps it.
        shell.waitFor(
            "sliceup: B/OUT.PRN: stopped by a signal at record 4: it holds the 3 records");
        shell.waitFor("it, without the closing Ctrl-Z");
        const std::string output = fileBytes(shell.folder.path() / "B/OUT.PRN");
        EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 3) << output;
        EXPECT_EQ(output.find('\x1a'), std::string::npos) << "a Ctrl-Z closes an unfinished file";
        EXPECT_EQ(output.substr(output.size() - 2), "\r\n");
    }
}

}  // namespace
