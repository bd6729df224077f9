// What the file layer does when the host cannot go on at once: a pipe, a FIFO or a device
// with no bytes to give or no room for them, or a reader or writer thread still busy. The
// console answers with waits of its own (WaitWithScreen: the screen brought up to date
// first, keys heard, the run ended when it is asked to); HostWait::plain() only waits.
#pragma once

#include <chrono>
#include <functional>
#include <string_view>

namespace console {

class HostWait {
  public:
    // What is waited for: nothing of a read has happened yet, nor of an opening; a write
    // may have begun.
    enum class Transfer { Reading, Writing, Opening };
    // What a wait that no descriptor can end is for.
    enum class Awaited {
        Partner,  // the other end of a FIFO, which has not opened it yet
        Printer,  // the printer file, which another run holds while it prints
    };
    // Waits at most the given time for a thread's work; true once it is done.
    using DoneWithin = std::function<bool(std::chrono::milliseconds)>;

    virtual ~HostWait() = default;
    // Waits until `fd` is ready for `events` (POLLIN or POLLOUT). False when the host has
    // stalled for longer than the console allows: the operation then fails as timed out
    // (ETIMEDOUT). A wait for reading may end the run instead (EndRequested is thrown); a
    // wait for writing never does, so that no piece is cut where the wait began.
    virtual bool untilReady(int fd, short events, Transfer transfer) = 0;
    // Waits until a reader or writer thread is done; `doneWithin` is asked again and again.
    // A disk always answers in the end: this wait never gives up, but one for reading may
    // end the run as above.
    virtual void untilDone(const DoneWithin& doneWithin, Transfer transfer) = 0;
    // Waits until `ready()` holds, asking it again every few milliseconds: for what no
    // descriptor tells of. The wait is an opening's: it may end the run as a read's does,
    // and is false when the host has stalled for longer than the console allows. `file`
    // names what is waited for.
    virtual bool untilTrue(Awaited awaited, std::string_view file,
                           const std::function<bool()>& ready) = 0;

    // How often untilTrue() asks again.
    static constexpr std::chrono::milliseconds kAskAgain{20};

    // Waits as long as it takes, with nothing shown and no keys heard: for files and
    // printers used without a console.
    static HostWait& plain();
};

}  // namespace console
