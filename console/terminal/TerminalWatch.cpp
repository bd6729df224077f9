// The watch thread: it waits to be armed, then for the terminal's bytes or the deadline.
#include "console/terminal/TerminalWatch.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>

#include "console/files/QuietThread.h"

namespace console {

TerminalWatch::TerminalWatch(int inputFd, std::atomic<unsigned>& attention, unsigned look)
    : inputFd_(inputFd), attention_(attention), look_(look) {
    // poll skips negative descriptors, so without the pipe the thread still works and sees
    // stopping_ once its current poll ends.
    if (pipe2(stopPipe_, O_CLOEXEC) != 0) stopPipe_[0] = stopPipe_[1] = -1;
    thread_ = startQuietThread([this] { run(); });
}

TerminalWatch::~TerminalWatch() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // The thread may be in either of two waits: this ends the one for arming, the byte below ends
    // the poll.
    armed_.notify_one();
    if (stopPipe_[1] >= 0) {
        const char byte = 1;
        const ssize_t written = write(stopPipe_[1], &byte, 1);
        (void)written;  // the flag set above is seen at the next look in any case
    }
    thread_.join();
    // Closed only after the join, because run() polls the read end.
    for (int fd : stopPipe_)
        if (fd >= 0) close(fd);
}

// Arming again before the thread takes the deadline replaces it; arming during a poll takes effect
// after that poll.
void TerminalWatch::arm(Clock::time_point deadline) {
    {
        std::lock_guard lock(mutex_);
        deadline_ = deadline;
    }
    armed_.notify_one();
}

std::optional<TerminalWatch::Clock::time_point> TerminalWatch::takeArrival(
    Clock::time_point since) {
    const Clock::rep ticks = arrival_.exchange(0);
    if (ticks == 0) return std::nullopt;
    const Clock::time_point when{Clock::duration(ticks)};
    if (when < since) return std::nullopt;
    return when;
}

void TerminalWatch::noteArrival(Clock::time_point when) {
    Clock::rep none = 0;
    // Stores only over 0, so the earliest arrival not yet taken is kept.
    arrival_.compare_exchange_strong(none, when.time_since_epoch().count());
}

void TerminalWatch::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        armed_.wait(lock, [this] { return stopping_ || deadline_.has_value(); });
        if (stopping_) return;
        const Clock::time_point deadline = *deadline_;
        deadline_.reset();
        // Unlocked while polling, so arm() and the destructor need not wait for it.
        lock.unlock();
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd fds[2] = {{inputFd_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        // Rounding up keeps 0.4 ms from becoming 0 and raising the flag early. A past deadline
        // gives 0, never a negative timeout, which would wait forever; one beyond 60 s raises the
        // flag at 60 s.
        const int ready = poll(fds, 2, static_cast<int>(std::clamp<long long>(left, 0, 60000)));
        if (ready > 0 && fds[0].revents != 0) noteArrival(Clock::now());
        attention_.fetch_or(look_, std::memory_order_relaxed);
        lock.lock();
    }
}

}  // namespace console
