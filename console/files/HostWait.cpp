// The plain wait: poll() on the descriptor, or the thread's own wait, with no limit.
#include "console/files/HostWait.h"

#include <poll.h>

#include <cerrno>

namespace console {

namespace {

class PlainHostWait : public HostWait {
  public:
    bool untilReady(int fd, short events, Transfer) override {
        pollfd waiting{fd, events, 0};
        while (poll(&waiting, 1, -1) < 0 && errno == EINTR) {
        }
        return true;
    }
    void untilDone(const DoneWithin& doneWithin, Transfer) override {
        while (!doneWithin(std::chrono::hours(1))) {
        }
    }
};

}  // namespace

HostWait& HostWait::plain() {
    static PlainHostWait wait;
    return wait;
}

}  // namespace console
