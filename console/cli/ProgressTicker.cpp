// The ticking thread and its end.
#include "console/cli/ProgressTicker.h"

#include "console/files/QuietThread.h"

namespace console {

ProgressTicker::ProgressTicker(AttentionFlags& flags, unsigned bit, std::chrono::milliseconds every)
    : flags_(flags), bit_(bit), every_(every) {
    thread_ = startQuietThread([this] { run(); });
}

ProgressTicker::~ProgressTicker() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so the change cannot fall between the thread's check and its sleep
        // and be missed.
        stopping_ = true;
    }
    stop_.notify_one();
    thread_.join();
}

void ProgressTicker::run() {
    std::unique_lock lock(mutex_);
    // A timeout returns false and raises the bit; stopping returns true at once, without finishing
    // the interval.
    while (!stop_.wait_for(lock, every_, [this] { return stopping_; }))
        flags_.fetch_or(bit_, std::memory_order_relaxed);
}

}  // namespace console
