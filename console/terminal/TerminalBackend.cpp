// The ncursesw terminal backend.
#include "console/terminal/TerminalBackend.h"

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>

#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

#include "console/terminal/CellGlyph.h"
#include "console/terminal/TerminalSignals.h"

namespace console {

namespace {

// The screen is drawn at most this often while it changes (about 30 times a second).
constexpr std::int64_t kFrameMs = 33;
// While the program runs, the console is asked to call at least this often, so that a
// change of the screen is drawn, and a key read, soon after it happens.
constexpr std::chrono::milliseconds kLookEvery{10};

// A clock cheap enough to read on every change of the screen.
std::int64_t coarseMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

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
bool checkTerminalType() {
    int found = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &found) != OK)
        throw std::runtime_error("this terminal type is unknown (TERM)");
    const bool addressable = hasCapability("cup") && tigetflag("hc") <= 0;
    const bool alternateScreen = hasCapability("smcup");
    del_curterm(cur_term);
    if (!addressable) {
        const char* type = std::getenv("TERM");
        throw std::runtime_error(std::string("the terminal type \"") + (type ? type : "") +
                                 "\" cannot place the cursor (TERM)");
    }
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
    if (!curses_) throw std::runtime_error("this terminal type is unknown (TERM)");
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

// --- keys -----------------------------------------------------------------------------

// The console has just called screenChanged(), which read what the terminal sent.
std::string TerminalBackend::pollKey() {
    if (keys_.empty()) return {};
    std::string key = keys_.take(KeyReader::Clock::now()).value_or(std::string());
    flagKeys();
    return key;
}

void TerminalBackend::flagKeys() {
    if (keys_.ready(KeyReader::Clock::now())) {
        attention_.fetch_or(attention::kKeys, std::memory_order_relaxed);
    } else {
        attention_.fetch_and(~attention::kKeys, std::memory_order_relaxed);
    }
}

// A key typed ahead is taken without showing the screen first: the program does not wait,
// and the screen is shown as it is whenever it does (and at the bounded rate meanwhile).
void TerminalBackend::waitForKey(const Screen& screen) {
    readWaiting();
    if (keys_.ready(KeyReader::Clock::now())) {
        flagKeys();
        return;
    }
    present(screen);
    for (;;) {
        readWaiting();
        if (keys_.ready(KeyReader::Clock::now())) {
            flagKeys();
            return;
        }
        if (requestedEndSignal() != 0) return;
        pollfd fds[2] = {{inputGone_ ? -1 : STDIN_FILENO, POLLIN, 0}, {signalWakeFd(), POLLIN, 0}};
        const int timeout = keys_.millisecondsToWait(KeyReader::Clock::now());
        if (poll(fds, 2, timeout) < 0 && errno != EINTR) terminalGone();
        if (takeResizeSignal()) {
            followWindowSize();
            draw(screen);
        }
        drainSignalWakes();
    }
}

// One round of a wait on the host, with the terminal's bytes and the signals heard too.
bool TerminalBackend::waitForHost(const Screen& screen, int fd, short events, int timeoutMs) {
    int timeout = timeoutMs;
    const auto shorten = [&timeout](int ms) {
        if (ms >= 0 && (timeout < 0 || ms < timeout)) timeout = ms;
    };
    shorten(drawWhenDue(screen));
    shorten(keys_.millisecondsToSettle(KeyReader::Clock::now()));
    pollfd fds[3] = {
        {fd, events, 0}, {inputGone_ ? -1 : STDIN_FILENO, POLLIN, 0}, {signalWakeFd(), POLLIN, 0}};
    if (poll(fds, 3, timeout) < 0) return false;  // a signal: the caller looks again
    if (fds[1].revents != 0) readAvailable();
    if (takeResizeSignal()) {
        followWindowSize();
        draw(screen);
    }
    drainSignalWakes();
    flagKeys();
    if (requestedEndSignal() != 0) attention_.fetch_or(attention::kLook, std::memory_order_relaxed);
    return fd >= 0 && fds[0].revents != 0;
}

bool TerminalBackend::keyWaiting(int code) {
    return keys_.holds(code, KeyReader::Clock::now());
}

int TerminalBackend::endSignal() const {
    return requestedEndSignal();
}

void TerminalBackend::readWaiting() {
    if (inputGone_) return;
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    if (poll(&fd, 1, 0) > 0) readAvailable();
}

// The bytes count from when the watch saw them arrive, if it did: a lone Esc is the Esc key
// 25 ms after it was typed, however late the program came to read it.
void TerminalBackend::readAvailable() {
    char bytes[512];
    const ssize_t n = read(STDIN_FILENO, bytes, sizeof bytes);
    if (n > 0) {
        const auto now = KeyReader::Clock::now();
        const auto arrived = watch_ ? watch_->takeArrival(lastRead_) : std::nullopt;
        lastRead_ = now;
        keys_.add(std::string_view(bytes, static_cast<std::size_t>(n)),
                  std::min(arrived.value_or(now), now));
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        terminalGone();
    }
}

// The terminal hung up: the run ends as a hang-up ends it, at the console's next look.
void TerminalBackend::terminalGone() {
    if (inputGone_) return;
    inputGone_ = true;
    std::raise(SIGHUP);
}

void TerminalBackend::beep() {
    if (active_) ::beep();
}

// --- drawing ----------------------------------------------------------------------------

// The console calls when the flag is up: the terminal's bytes are read, the screen drawn
// when it is due, and the watch armed for the next call.
void TerminalBackend::screenChanged(const Screen& screen) {
    attention_.fetch_and(~attention::kLook, std::memory_order_relaxed);
    readWaiting();
    if (takeResizeSignal()) {
        followWindowSize();
        draw(screen);
    } else {
        drawWhenDue(screen);
    }
    askForNextCall();
}

void TerminalBackend::askForNextCall() {
    if (requestedEndSignal() != 0) {
        attention_.fetch_or(attention::kLook, std::memory_order_relaxed);
        return;
    }
    flagKeys();
    const auto now = KeyReader::Clock::now();
    auto next = now + kLookEvery;
    if (const int settle = keys_.millisecondsToSettle(now); settle >= 0)
        next = std::min(next, now + std::chrono::milliseconds(settle));
    if (watch_) watch_->arm(next);
}

bool TerminalBackend::screenPending(const Screen& screen) const {
    return screen.version() != drawnVersion_ || !(screen.cursor() == drawnCursor_);
}

int TerminalBackend::drawWhenDue(const Screen& screen) {
    if (!screenPending(screen)) return -1;
    const std::int64_t now = coarseMs();
    if (now - lastDrawMs_ < kFrameMs && now >= lastDrawMs_)
        return static_cast<int>(kFrameMs - (now - lastDrawMs_));
    draw(screen);
    return -1;
}

void TerminalBackend::present(const Screen& screen) {
    if (takeResizeSignal()) followWindowSize();
    draw(screen);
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
    if (!report.empty()) std::fprintf(stderr, "%s\n", report.c_str());
}

// After curses has left the terminal, while its terminal description is still loaded.
void TerminalBackend::clearTerminal() {
    if (hasCapability("clear")) tputs(tigetstr("clear"), LINES, putToStdout);
    std::fflush(stdout);
}

void TerminalBackend::draw(const Screen& screen) {
    if (!active_) return;
    drawnVersion_ = screen.version();
    drawnCursor_ = screen.cursor();
    lastDrawMs_ = coarseMs();
    if (COLS < kColumns || LINES < kRows) {
        showSizeNotice();
        return;
    }
    if (noticeShown_) {
        erase();
        noticeShown_ = false;
        drawnValid_ = false;
        keys_.hold(false);
    }
    for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column <= kColumns; ++column)
            if (!drawnValid_ || cellChanged(screen, row, column)) drawCell(screen, row, column);
    placeCursor(screen);
    refresh();
    drawn_ = screen;
    drawnValid_ = true;
}

bool TerminalBackend::cellChanged(const Screen& screen, int row, int column) const {
    if (!(screen.cellAt(row, column) == drawn_.cellAt(row, column))) return true;
    for (int y = (row - 1) * kCellPoints; y < row * kCellPoints; ++y)
        if (screen.cellPointRow(y, column) != drawn_.cellPointRow(y, column)) return true;
    return false;
}

void TerminalBackend::drawCell(const Screen& screen, int row, int column) {
    const Cell& cell = screen.cellAt(row, column);
    const TerminalColours::Look look = colours_.lookFor(cell.foreground, cell.background);
    const char32_t glyph = look.hideText ? U' ' : cellGlyph(screen, row, column, utf8_);
    const wchar_t text[2] = {static_cast<wchar_t>(glyph), L'\0'};
    cchar_t shown{};
    setcchar(&shown, text, static_cast<attr_t>(look.attributes), look.pair, nullptr);
    // The bottom right cell cannot move the cursor on: curses reports that, and draws it.
    mvadd_wch(row - 1, column - 1, &shown);
}

// The PC's text cursor blinks where the next character goes; the graphics screen shows it
// only while a line is entered. It is placed even when hidden, since some terminals
// (vt100) cannot hide it and would show it wherever the last cell was drawn.
void TerminalBackend::placeCursor(const Screen& screen) {
    const ScreenPos at = screen.cursor();
    move(std::clamp(at.row, 1, kRows) - 1, std::clamp(at.column, 1, kColumns) - 1);
    showCursor(screen.cursorShown());
}

void TerminalBackend::showCursor(bool visible) {
    if (cursorVisible_ == static_cast<int>(visible)) return;
    cursorVisible_ = visible;
    curs_set(visible ? 1 : 0);
}

void TerminalBackend::showSizeNotice() {
    const std::string notice = "Please make the terminal at least 80 x 25 (now " +
                               std::to_string(COLS) + " x " + std::to_string(LINES) + ")";
    erase();
    attrset(A_NORMAL);
    mvaddstr(0, 0, notice.c_str());
    showCursor(false);
    refresh();
    noticeShown_ = true;
    drawnValid_ = false;
    // What is typed now is meant for a screen the user cannot see: it waits for it.
    keys_.hold(true);
}

void TerminalBackend::followWindowSize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
        resizeterm(size.ws_row, size.ws_col);
    // Whatever the terminal did with the old picture, draw everything anew.
    clearok(curscr, TRUE);
    erase();
    drawnValid_ = false;
}

}  // namespace console
