// The real terminal behind the console, through ncursesw: the PC screen drawn at a bounded
// rate (only the cells that changed), keys read as raw bytes and decoded to PC key texts,
// and the terminal put back as it was when the run ends.
#pragma once

#include <termios.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "console/Backend.h"
#include "console/terminal/KeyReader.h"
#include "console/terminal/TerminalColours.h"
#include "console/terminal/TerminalWatch.h"

struct screen;  // curses' own terminal record

namespace console {

class TerminalBackend : public Backend {
  public:
    // Takes over the terminal; throws std::runtime_error when there is none to take.
    TerminalBackend();
    ~TerminalBackend() override;
    TerminalBackend(const TerminalBackend&) = delete;
    TerminalBackend& operator=(const TerminalBackend&) = delete;

    std::string pollKey() override;
    void waitForKey(const Screen& screen) override;
    void beep() override;
    void screenChanged(const Screen& screen) override;
    // Asking the terminal or the clock costs a system call; programs poll far more often
    // than anybody types, and change the screen far more often than it can be drawn. The
    // watch thread raises these flags when the console should call.
    const AttentionFlags* attentionFlags() const override { return &attention_; }
    void present(const Screen& screen) override;
    bool waitForHost(const Screen& screen, int fd, short events, int timeoutMs) override;
    bool keyWaiting(int code) override;
    int endSignal() const override;
    bool enterGraphics() override;
    void finish(const Screen& screen, bool clearDisplay, const std::string& report) override;

    // Puts the terminal back as it was; only the first call does anything.
    void leave();

  private:
    // Drawing (TerminalDrawing.cpp).
    void draw(const Screen& screen);
    void drawCell(const Screen& screen, int row, int column);
    bool cellChanged(const Screen& screen, int row, int column) const;
    void placeCursor(const Screen& screen);
    void showCursor(bool visible);
    void showSizeNotice();
    void followWindowSize();
    bool screenPending(const Screen& screen) const;
    // Draws a change once the frame time since the last drawing has passed; otherwise the
    // milliseconds until it will have (-1 with nothing to draw).
    int drawWhenDue(const Screen& screen);
    // When the console should call next: at once with an end asked, at its next poll with a
    // key waiting, else at the next look the watch is armed for.
    void askForNextCall();
    // Keys (TerminalKeys.cpp). Reads what the terminal has sent, without waiting.
    void readWaiting();
    void readAvailable();
    // Raises or lowers kKeys as a whole key waits or not.
    void flagKeys();
    void terminalGone();
    // Start-up and the end (TerminalBackend.cpp).
    void clearTerminal();

    ::screen* curses_ = nullptr;
    termios saved_{};
    bool active_ = false;
    bool utf8_ = false;
    bool alternateScreen_ = false;
    bool clearWhenLeaving_ = false;
    TerminalColours colours_;
    KeyReader keys_;

    Screen drawn_;  // the screen as last drawn
    bool drawnValid_ = false;
    bool noticeShown_ = false;
    bool inputGone_ = false;
    int cursorVisible_ = -1;
    unsigned long long drawnVersion_ = 0;
    ScreenPos drawnCursor_{};
    std::int64_t lastDrawMs_ = 0;
    AttentionFlags attention_{attention::kLook};
    std::unique_ptr<TerminalWatch> watch_;
    KeyReader::Clock::time_point lastRead_{};
};

}  // namespace console
