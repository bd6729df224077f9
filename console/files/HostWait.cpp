// The plain wait: poll() on the descriptor, the thread's own wait, or asking again, with no
// limit.
#include "console/files/HostWait.h"

#include <poll.h>

#include <cerrno>
#include <thread>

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
    bool untilTrue(Awaited, std::string_view, const std::function<bool()>& ready) override {
        while (!ready())
            std::this_thread::sleep_for(kAskAgain);
        return true;
    }
};

}  // namespace

HostWait& HostWait::plain() {
    static PlainHostWait wait;
    return wait;
}

}  // namespace console
