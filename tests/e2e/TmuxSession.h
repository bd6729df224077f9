// A real terminal for end-to-end runs: a private tmux server (its own socket, no user
// configuration) with one window of a given size running a shell in a given folder. Tests
// type into it as a user would, read the window back as text, and the server goes away
// with the object.
//
//   TmuxSession tmux(folder);
//   tmux.run("/path/to/program");
//   ASSERT_TRUE(tmux.waitFor("Press a key")) << tmux.capture();
//   tmux.keys({"Escape", "Y"});
#pragma once

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <thread>

namespace testing_support {

class TmuxSession {
  public:
    // Whether tmux can be run here (tests skip otherwise).
    static bool available() { return std::system("tmux -V >/dev/null 2>&1") == 0; }

    // Starts the server with a POSIX shell in `folder`, in a window of width x height, in
    // a UTF-8 locale (a test can set LC_ALL for one command to try another).
    explicit TmuxSession(const std::filesystem::path& folder, int width = 80, int height = 25)
        : socket_("slgl-" + std::to_string(getpid()) + "-" + std::to_string(nextNumber())) {
        ok_ = tmux("new-session -d -s main -x " + std::to_string(width) + " -y " +
                   std::to_string(height) + " -c " + quoted(folder.string()) +
                   " -e LANG=C.UTF-8 -e LC_ALL= sh") == 0;
        // The shell's prompt shows the server is ready for typing.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (ok_ && capture().find_first_not_of(" \n") == std::string::npos &&
               std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ~TmuxSession() { tmux("kill-server"); }
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    bool started() const { return ok_; }
    const std::string& socket() const { return socket_; }

    // Types a command line into the shell and presses Enter.
    void run(std::string_view commandLine) {
        type(commandLine);
        keys({"Enter"});
    }
    // Types text literally, character by character.
    void type(std::string_view text) { tmux("send-keys -t main -l " + quoted(std::string(text))); }
    // Presses keys by their tmux names: "Enter", "Escape", "Up", "Home", "F1", "C-c",
    // "C-Left", "M-x", "BSpace", "DC" (Del), "IC" (Ins), "PPage", "NPage", or a character.
    void keys(std::initializer_list<std::string_view> names) {
        for (std::string_view name : names)
            tmux("send-keys -t main " + quoted(std::string(name)));
    }
    // Sends bytes exactly as given, as a terminal would.
    void bytes(std::string_view raw) {
        std::string hex;
        char two[4];
        for (unsigned char b : raw) {
            std::snprintf(two, sizeof two, " %02x", b);
            hex += two;
        }
        tmux("send-keys -t main -H" + hex);
    }

    // The window's text, one line per row, trailing blanks dropped.
    std::string capture() const { return output("capture-pane -p -t main"); }
    // The same with the colours and attributes as escape sequences.
    std::string captureWithColours() const { return output("capture-pane -p -e -t main"); }

    // Waits until the window shows `text`; false when it did not within `timeout`.
    bool waitFor(std::string_view text,
                 std::chrono::milliseconds timeout = std::chrono::seconds(10)) const {
        const auto end = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            if (capture().find(text) != std::string::npos) return true;
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    // Waits until the window no longer shows `text`.
    bool waitForGone(std::string_view text,
                     std::chrono::milliseconds timeout = std::chrono::seconds(10)) const {
        const auto end = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            if (capture().find(text) == std::string::npos) return true;
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    // Where the window's cursor stands (row and column from 1), and whether it is shown.
    struct Cursor {
        int row = 0;
        int column = 0;
        bool shown = false;
        friend bool operator==(const Cursor&, const Cursor&) = default;
    };
    Cursor cursor() const {
        Cursor at;
        int shown = 0;
        const std::string text =
            output("display-message -p -t main '#{cursor_y} #{cursor_x} #{cursor_flag}'");
        if (std::sscanf(text.c_str(), "%d %d %d", &at.row, &at.column, &shown) == 3) {
            ++at.row;
            ++at.column;
            at.shown = shown != 0;
        }
        return at;
    }
    // Waits until the cursor stands as given; false when it did not within `timeout`.
    bool waitForCursor(const Cursor& expected,
                       std::chrono::milliseconds timeout = std::chrono::seconds(10)) const {
        const auto end = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            if (cursor() == expected) return true;
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    void resize(int width, int height) {
        tmux("resize-window -t main -x " + std::to_string(width) + " -y " + std::to_string(height));
    }

    static std::string quoted(const std::string& text) {
        std::string out = "'";
        for (char ch : text) {
            if (ch == '\'') {
                out += "'\\''";
            } else {
                out += ch;
            }
        }
        return out + "'";
    }

  private:
    static int nextNumber() {
        static int number = 0;
        return ++number;
    }
    std::string command(const std::string& arguments) const {
        return "env -u TMUX tmux -u -f /dev/null -L " + socket_ + " " + arguments;
    }
    int tmux(const std::string& arguments) const {
        return std::system((command(arguments) + " >/dev/null 2>&1").c_str());
    }
    std::string output(const std::string& arguments) const {
        std::string text;
        if (FILE* pipe = popen((command(arguments) + " 2>/dev/null").c_str(), "r")) {
            char buffer[4096];
            std::size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
                text.append(buffer, n);
            pclose(pipe);
        }
        return text;
    }

    std::string socket_;
    bool ok_ = false;
};

}  // namespace testing_support
