// How the console waits while a program waits on the host: the display is brought up to date
// and kept so, keys are read on, a read may end the run when the program's break key or a
// terminating signal asks for it, and a host that stalls is given up where the program could
// not otherwise be stopped.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

#include "console/Backend.h"
#include "console/files/HostWait.h"
#include "console/screen/Screen.h"

namespace console {

class WaitWithScreen : public HostWait {
  public:
    struct Limits {
        // A program without a break key gives up on a pipe or device that has given or taken
        // nothing for this long: "Device Timeout". None: it waits as long as it takes (a run
        // from a script, which its caller can stop).
        std::optional<std::chrono::milliseconds> stall = std::chrono::milliseconds(10000);
        // Once the run is ending, or is asked to end while a device is being written, a device
        // that takes nothing for this long is given up.
        std::chrono::milliseconds ending{2000};
    };

    WaitWithScreen(Backend& backend, const Screen& screen, Limits limits)
        : backend_(backend), screen_(screen), limits_(limits) {}

    bool untilReady(int fd, short events, Transfer transfer) override;
    void untilDone(const DoneWithin& doneWithin, Transfer transfer) override;
    // While the printer file is held by another run, the display shows a note that says
    // so (kPrinterBusy), and the backend is told.
    bool untilTrue(Awaited awaited, std::string_view file,
                   const std::function<bool()>& ready) override;

    // Called before every wait, so that what the display shows meanwhile is up to date
    // (the console writes what it holds back), and told what the wait is for.
    void setBeforeWaiting(std::function<void(Transfer)> bringUpToDate) {
        bringUpToDate_ = std::move(bringUpToDate);
    }
    // The note, and where it stands, over the screen shown while the printer is busy.
    static constexpr std::string_view kPrinterBusy =
        "Printer busy - waiting for another run to finish printing";
    static constexpr ScreenPos kNotePlace{24, 5};
    // A key with this code ends the run when it is typed while a read waits (0: none).
    void setBreakKey(int code) { breakKey_ = code; }
    // From here on the run is ending: no wait ends it again, and every wait is bounded.
    void setEnding() { ending_ = true; }
    bool ending() const { return ending_; }
    // The exit status of a run that a signal asks to end (128 + its number).
    std::optional<int> signalEnd() const;

  private:
    using Clock = std::chrono::steady_clock;
    // The exit status with which the run is asked to end: by a signal, or by the break key
    // (0, as endRun() ends it).
    std::optional<int> endAsked() const;
    // The moment the wait begun at `start` gives up, if it may. Throws for a read that is
    // asked to end the run.
    std::optional<Clock::time_point> giveUpAt(Clock::time_point start, Transfer transfer,
                                              std::optional<Clock::time_point>& askedAt) const;

    Backend& backend_;
    const Screen& screen_;
    const Limits limits_;
    std::function<void(Transfer)> bringUpToDate_;
    int breakKey_ = 0;
    bool ending_ = false;
};

}  // namespace console
