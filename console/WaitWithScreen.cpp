// The console's waits on the host: rounds of the backend's wait, between which the run may
// end or the host be given up.
#include "console/WaitWithScreen.h"

#include <algorithm>

#include "console/values/ConsoleError.h"

namespace console {

namespace {

// A thread's work is looked at this often, the keys and the display in between.
constexpr std::chrono::milliseconds kThreadSlice{10};

int millisecondsUntil(std::chrono::steady_clock::time_point when,
                      std::chrono::steady_clock::time_point now) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(when - now).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 1 << 30));
}

}  // namespace

std::optional<int> WaitWithScreen::signalEnd() const {
    if (const int signal = backend_.endSignal()) return 128 + signal;
    return std::nullopt;
}

std::optional<int> WaitWithScreen::endAsked() const {
    if (const auto status = signalEnd()) return status;
    if (breakKey_ != 0 && backend_.keyWaiting(breakKey_)) return 0;
    return std::nullopt;
}

// A read can stop anywhere: nothing of it has happened yet. A write that has begun is let
// go on while the device takes bytes, so that what it carries (a printer's page) is not
// cut; the run ends at the program's next poll, or here once the device stops taking them.
std::optional<WaitWithScreen::Clock::time_point> WaitWithScreen::giveUpAt(
    Clock::time_point start, Transfer transfer, std::optional<Clock::time_point>& askedAt) const {
    if (ending_) return start + limits_.ending;
    std::optional<Clock::time_point> at;
    if (breakKey_ == 0 && limits_.stall) at = start + *limits_.stall;
    if (const auto status = endAsked()) {
        if (transfer != Transfer::Writing) throw EndRequested{*status};
        if (!askedAt) askedAt = Clock::now();
        at = std::min(at.value_or(Clock::time_point::max()), *askedAt + limits_.ending);
    }
    return at;
}

bool WaitWithScreen::untilReady(int fd, short events, Transfer transfer) {
    if (bringUpToDate_) bringUpToDate_(transfer);
    const auto start = Clock::now();
    std::optional<Clock::time_point> askedAt;
    for (;;) {
        const auto limit = giveUpAt(start, transfer, askedAt);
        const auto now = Clock::now();
        if (limit && now >= *limit) return false;
        const int timeout = limit ? millisecondsUntil(*limit, now) : -1;
        if (backend_.waitForHost(screen_, fd, events, timeout)) return true;
    }
}

void WaitWithScreen::untilDone(const DoneWithin& doneWithin, Transfer transfer) {
    if (bringUpToDate_) bringUpToDate_(transfer);
    const auto start = Clock::now();
    std::optional<Clock::time_point> askedAt;
    for (;;) {
        giveUpAt(start, transfer, askedAt);
        backend_.waitForHost(screen_, -1, 0, 0);
        if (doneWithin(kThreadSlice)) return;
    }
}

// The note is written on a copy of the screen: the program's own screen is as it was once
// the wait is over.
bool WaitWithScreen::untilTrue(Awaited awaited, std::string_view file,
                               const std::function<bool()>& ready) {
    if (bringUpToDate_) bringUpToDate_(Transfer::Opening);
    if (ready()) return true;
    Screen noted = screen_;
    if (awaited == Awaited::Printer) {
        noted.setCursor(kNotePlace);
        noted.putText(kPrinterBusy);
        backend_.printerBusy(file);
    }
    const auto start = Clock::now();
    std::optional<Clock::time_point> askedAt;
    for (;;) {
        const auto limit = giveUpAt(start, Transfer::Opening, askedAt);
        const auto now = Clock::now();
        if (limit && now >= *limit) return false;
        const int timeout = static_cast<int>(
            limit ? std::min<long long>(millisecondsUntil(*limit, now), kAskAgain.count())
                  : kAskAgain.count());
        backend_.waitForHost(noted, -1, 0, timeout);
        if (ready()) {
            if (awaited == Awaited::Printer) backend_.present(screen_);
            return true;
        }
    }
}

}  // namespace console
