// The emptying thread: one truncation, then it ends.
#include "console/files/FileEmptying.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

#include "console/files/QuietThread.h"

namespace console {

void FileEmptying::start(int fd) {
    wait();
    thread_ = startQuietThread([this, fd] { error_ = ::ftruncate(fd, 0) == 0 ? 0 : errno; });
}

int FileEmptying::wait() {
    if (thread_.joinable()) thread_.join();
    return std::exchange(error_, 0);
}

}  // namespace console
