// A thread of its own that raises a flag at a steady pace, so that a run without the screens
// looks at its screen a few times a second rather than at each of its millions of changes.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "console/Backend.h"

namespace console {

class ProgressTicker {
  public:
    // Raises `bit` in `flags` every `every`, from `every` after the start on.
    ProgressTicker(AttentionFlags& flags, unsigned bit, std::chrono::milliseconds every);
    ~ProgressTicker();
    ProgressTicker(const ProgressTicker&) = delete;
    ProgressTicker& operator=(const ProgressTicker&) = delete;

  private:
    void run();

    AttentionFlags& flags_;
    const unsigned bit_;
    const std::chrono::milliseconds every_;
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace console
