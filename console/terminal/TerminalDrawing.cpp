// Drawing the PC screen on the terminal: the cells that changed since the last drawing, at
// a bounded rate, the cursor and the notice of a window too small; and when the console
// should call next.
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "console/terminal/TerminalBackend.h"

#define NCURSES_NOMACROS
#include <curses.h>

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

}  // namespace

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
