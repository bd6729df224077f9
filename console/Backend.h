// What the console needs of a display and keyboard. The terminal backend (ncurses) and the
// in-memory backend used by tests implement it; the programs never see a backend directly.
#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "console/screen/Screen.h"

namespace console {

// What a backend asks of the console, as bits of one word that other threads and signal
// handlers may raise.
using AttentionFlags = std::atomic<unsigned>;
namespace attention {
inline constexpr unsigned kLook = 1;  // pass the next screen change or poll on
inline constexpr unsigned kKeys = 2;  // pass the next poll on: a key is waiting
}  // namespace attention

class Backend {
  public:
    virtual ~Backend() = default;

    // The next waiting raw key text, or the empty text at once when none is waiting. The
    // console calls screenChanged() just before.
    virtual std::string pollKey() = 0;
    // Block until a key is waiting (the key is not taken), or until a signal asks the run
    // to end (endSignal()). The screen is shown first.
    virtual void waitForKey(const Screen& screen) = 0;
    virtual void beep() = 0;
    // The screen changed: show it when the last showing is long enough ago.
    virtual void screenChanged(const Screen& screen) = 0;
    // The flags the backend raises when it wants to hear from the console: kLook when keys
    // have come, the screen is due to be shown, the window changed or a signal asks the run
    // to end; kKeys while a whole key waits. Programs poll and change the screen millions of
    // times a run; the console then passes a change on only while kLook is up, and a poll
    // while either is. Null: every one is passed on.
    virtual const AttentionFlags* attentionFlags() const { return nullptr; }
    // Show the screen now, whatever the rate.
    virtual void present(const Screen& screen) = 0;
    // Waits while the program waits on the host: until `fd` (if not -1) is ready for
    // `events`, for at most `timeoutMs` (-1: no limit), and less when keys come or a signal
    // asks the run to end. Meanwhile keys are read and the display is kept current (the
    // console has shown the screen before the first wait). True when `fd` is ready.
    virtual bool waitForHost(const Screen& screen, int fd, short events, int timeoutMs) = 0;
    // A whole key with this code is waiting, behind other keys or not (nothing is taken).
    virtual bool keyWaiting(int code) = 0;
    // The run waits for the printer file `file`, which another run holds: a backend that
    // shows no screen says so in its own way. The screen it is given meanwhile shows it.
    virtual void printerBusy(std::string_view file) { (void)file; }
    // The signal that asked the run to end (SIGTERM, SIGHUP, ...), or 0.
    virtual int endSignal() const { return 0; }
    // The graphics screen was switched on; false when the display has no such mode.
    virtual bool enterGraphics() = 0;
    // The run ends: put the display back as it was at start. `clearDisplay` when the run
    // changed the display mode (which clears it); `report`, when a failure ended the run,
    // is its line for standard error (plainReport, FailureReport.h), without the program's
    // name.
    virtual void finish(const Screen& screen, bool clearDisplay, const std::string& report) = 0;
};

}  // namespace console
