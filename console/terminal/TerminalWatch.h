// A helper thread that watches the terminal while the program works, so that the program's
// polls and screen changes, millions a run, cost it one look at a flag: the watch raises
// the flag when bytes arrive from the terminal (noting when they came) or when the moment
// the backend asked for has come. It reads nothing itself; the program's thread does.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace console {

class TerminalWatch {
  public:
    using Clock = std::chrono::steady_clock;

    // Raises `look` in `attention`.
    TerminalWatch(int inputFd, std::atomic<unsigned>& attention, unsigned look);
    ~TerminalWatch();
    TerminalWatch(const TerminalWatch&) = delete;
    TerminalWatch& operator=(const TerminalWatch&) = delete;

    // Raises the flag once: when bytes arrive, or at `deadline`, whichever is first.
    void arm(Clock::time_point deadline);
    // When the bytes now waiting began to arrive, if the watch saw them come after `since`;
    // forgotten once asked.
    std::optional<Clock::time_point> takeArrival(Clock::time_point since);

  private:
    void run();
    void noteArrival(Clock::time_point when);

    const int inputFd_;
    std::atomic<unsigned>& attention_;
    const unsigned look_;
    std::atomic<Clock::rep> arrival_{0};  // ticks of Clock; 0: none seen
    int stopPipe_[2] = {-1, -1};

    std::mutex mutex_;
    std::condition_variable armed_;
    std::optional<Clock::time_point> deadline_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace console
