// Lets a signal handler stop the writes of another thread before it takes a file back: once
// the gate is closed no write begins, and close() returns when the write under way, if any,
// has ended. Lock-free, so that a handler may close it; one writing thread per gate.
#pragma once

#include <atomic>

namespace console {

class WriteGate {
  public:
    // Before each write: false once the gate is closed, and the write must not be made.
    bool enter() noexcept {
        writing_.store(true);
        if (!closed_.load()) return true;
        writing_.store(false);
        return false;
    }
    void leave() noexcept { writing_.store(false); }
    // Open again, for the next file.
    void reopen() noexcept { closed_.store(false); }
    // Each side stores its own flag before it looks at the other's, so that one of them
    // always sees the other: a write either ends before close() returns or never begins.
    void close() noexcept;

  private:
    std::atomic<bool> closed_{false};
    std::atomic<bool> writing_{false};
    static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler closes the gate");
};

}  // namespace console
