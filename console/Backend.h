// What the console needs of a display and keyboard. The terminal backend (ncurses) and the
// in-memory backend used by tests implement it; the programs never see a backend directly.
#pragma once

#include <string>

#include "console/Screen.h"

namespace console {

class Backend {
  public:
    virtual ~Backend() = default;

    // The next waiting raw key text, or the empty text at once when none is waiting.
    virtual std::string pollKey() = 0;
    // Block until a key is waiting (the key is not taken). The screen is shown first.
    virtual void waitForKey(const Screen& screen) = 0;
    virtual void beep() = 0;
    // The screen changed: show it when the last showing is long enough ago.
    virtual void screenChanged(const Screen& screen) = 0;
    // How many screen changes, and how many key polls, the console may pass on as one: a
    // backend that reads the clock or the terminal to answer takes them in batches. A key
    // is still taken by the first poll after waitForKey.
    virtual int callsPerCheck() const { return 1; }
    // Show the screen now, whatever the rate.
    virtual void present(const Screen& screen) = 0;
    // The graphics screen was switched on; false when the display has no such mode.
    virtual bool enterGraphics() = 0;
    // The run ends: put the display back as it was at start. `clearDisplay` when the run
    // changed the display mode (which clears it); `report` is a text to leave readable.
    virtual void finish(const Screen& screen, bool clearDisplay, const std::string& report) = 0;
};

}  // namespace console
