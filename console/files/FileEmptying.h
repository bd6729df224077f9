// Emptying a long output file behind the program: freeing the blocks of a file of many
// megabytes takes the host many milliseconds, which a thread of its own spends while the
// program goes on. Whoever writes to the file next, closes it or drops it waits for the
// emptying first (wait()), and a failure counts as the failure to open the file.
#pragma once

#include <thread>

namespace console {

class FileEmptying {
  public:
    FileEmptying() = default;
    ~FileEmptying() { wait(); }
    FileEmptying(const FileEmptying&) = delete;
    FileEmptying& operator=(const FileEmptying&) = delete;

    // Truncates `fd` to nothing on a thread that takes no signals.
    void start(int fd);
    // Once the file is empty: the errno of an emptying that failed, or 0 (also when none
    // was started, or when it was asked already).
    int wait();

  private:
    std::thread thread_;
    int error_ = 0;  // the thread's until it is joined
};

}  // namespace console
