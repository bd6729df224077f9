// Taking the terminal over and giving it back: the user's character set, the terminal type
// and what it can do, curses in raw mode with the watch thread beside it, and at the end of
// the run the terminal as it was, with the last text screen left standing in the shell.
#include "console/terminal/TerminalBackend.h"

#include <langinfo.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>

#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

#include "console/cli/base/Messages.h"
#include "console/terminal/CellGlyph.h"
#include "console/terminal/TerminalSignals.h"

namespace console {

namespace {

// Takes the user's character set, which tells whether the terminal speaks UTF-8. Only
// that: numbers, dates and messages are the program's own, whatever the locale.
bool useLocale() {
    std::setlocale(LC_CTYPE, "");
    const char* codeset = nl_langinfo(CODESET);
    return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

void appendCapability(std::string& out, const char* name) {
    const char* value = tigetstr(name);
    if (value && value != reinterpret_cast<const char*>(-1)) out += value;
}

// What a signal handler writes to put the display back: plain attributes, the normal
// cursor, keypad off and the main screen instead of the alternate one.
std::string leaveSequence() {
    std::string out;
    appendCapability(out, "sgr0");
    appendCapability(out, "cnorm");
    appendCapability(out, "rmkx");
    appendCapability(out, "rmcup");
    return out;
}

bool hasCapability(const char* name) {
    const char* value = tigetstr(name);
    return value && value != reinterpret_cast<const char*>(-1);
}

// The screen is drawn by placing the cursor: a terminal type that cannot (dumb, a printing
// terminal) is refused before anything is sent to it. Returns whether the type has an
// alternate screen to draw on, which hides the program's screens once the run is over.
// The message names the type, as TERM gives it: the user sees what to set differently.
[[noreturn]] void refuseTerminalType(std::string_view why) {
    const char* type = std::getenv("TERM");
    if (type == nullptr || *type == '\0')
        throw std::runtime_error("no terminal type is set (TERM)");
    throw std::runtime_error("the terminal type '" + std::string(type) + "' " + std::string(why) +
                             " (TERM)");
}

bool checkTerminalType() {
    int found = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &found) != OK) refuseTerminalType("is unknown");
    const bool addressable = hasCapability("cup") && tigetflag("hc") <= 0;
    const bool alternateScreen = hasCapability("smcup");
    del_curterm(cur_term);
    if (!addressable) refuseTerminalType("cannot place the cursor");
    return alternateScreen;
}

int putToStdout(int ch) {
    return std::putchar(ch);
}

}  // namespace

TerminalBackend::TerminalBackend() : utf8_(useLocale()), keys_(utf8_) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        throw std::runtime_error("the screen needs a terminal (standard input and output)");
    alternateScreen_ = checkTerminalType();
    installTerminalSignals();
    tcgetattr(STDIN_FILENO, &saved_);
    curses_ = newterm(nullptr, stdout, stdin);
    if (!curses_) refuseTerminalType("is unknown");
    set_term(curses_);
    active_ = true;
    armTerminalRestore(leaveSequence(), saved_);
    // Raw mode: Ctrl+C arrives as code 3 and Ctrl+S, Ctrl+Q as keys (no flow control).
    raw();
    noecho();
    nonl();
    // The bytes of keys are read and decoded here, not by curses.
    keypad(stdscr, FALSE);
    intrflush(stdscr, FALSE);
    // Keys waiting must not cut a drawing short.
    typeahead(-1);
    colours_.start();
    erase();
    followWindowSize();
    watch_ = std::make_unique<TerminalWatch>(STDIN_FILENO, attention_, attention::kLook);
    setSignalAttentionFlag(&attention_, attention::kLook);
}

TerminalBackend::~TerminalBackend() {
    leave();
}

void TerminalBackend::leave() {
    if (!active_) return;
    active_ = false;
    setSignalAttentionFlag(nullptr, 0);
    watch_.reset();
    showCursor(true);
    endwin();
    if (clearWhenLeaving_) clearTerminal();
    disarmTerminalRestore();
    tcsetattr(STDIN_FILENO, TCSADRAIN, &saved_);
    delscreen(curses_);
    curses_ = nullptr;
    std::fflush(stdout);
}

void TerminalBackend::beep() {
    if (active_) ::beep();
}

bool TerminalBackend::enterGraphics() {
    return true;
}

void TerminalBackend::finish(const Screen& screen, bool clearDisplay, const std::string& report) {
    // A run that kept the text screen leaves it readable in the shell, as the PC left its
    // screen standing; one that changed the display mode cleared it on the way out. On a
    // terminal with an alternate screen, leaving it takes the program's screens away;
    // without one they are still there and are cleared here, so that the text screen
    // stands in the shell once and nothing of the graphics screen stays.
    clearWhenLeaving_ = !alternateScreen_;
    leave();
    if (!clearDisplay) {
        const std::string text = screenText(screen, utf8_);
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    }
    if (!report.empty()) say(program_invocation_short_name, report);
}

// After curses has left the terminal, while its terminal description is still loaded.
void TerminalBackend::clearTerminal() {
    if (hasCapability("clear")) tputs(tigetstr("clear"), LINES, putToStdout);
    std::fflush(stdout);
}

}  // namespace console
