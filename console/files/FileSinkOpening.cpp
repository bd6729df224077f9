// Opening the printer file: found or made, a FIFO's reader waited for, refused when the run
// has the file open already, and held alone, waited for while another run holds it.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "console/files/FileSink.h"
#include "console/files/PrinterFailure.h"
#include "console/files/RetryingOpen.h"
#include "console/printer/Printer.h"
#include "console/values/ConsoleError.h"

namespace console {

namespace {

// Devices and pipes are written at once, never blocking: their writes may wait on someone.
constexpr int kAppending = O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK;

// The signals are held from the making of a file until the signal handlers know it, so that
// a run a signal ends in between leaves nothing behind; a wait lets them through.
class SignalsHeld {
  public:
    SignalsHeld() { hold(); }
    ~SignalsHeld() { release(); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;
    void hold() {
        if (held_) return;
        sigset_t all;
        sigfillset(&all);
        ::pthread_sigmask(SIG_SETMASK, &all, &before_);
        held_ = true;
    }
    void release() {
        if (!held_) return;
        ::pthread_sigmask(SIG_SETMASK, &before_, nullptr);
        held_ = false;
    }

  private:
    sigset_t before_{};
    bool held_ = false;
};

struct Opened {
    Opened() = default;
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
    ~Opened() { close(); }
    void close() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    int fd = -1;
    bool made = false;  // by this run, which found no file of the name
    struct stat info {};
};

// A file that is there is appended to; one that is not is made, and known to be this run's.
// A FIFO with no reader yet (ENXIO) is left to the caller.
int openOrMake(const char* path, bool& made) {
    made = false;
    int fd = openRetrying(path, kAppending);
    if (fd >= 0 || errno != ENOENT) return fd;
    fd = openRetrying(path, kAppending | O_CREAT | O_EXCL);
    if (fd >= 0) {
        made = true;
        return fd;
    }
    // Made meanwhile by someone else, or a link that leads nowhere yet.
    return errno == EEXIST ? openRetrying(path, kAppending | O_CREAT) : -1;
}

bool shared(const struct stat& info) {
    return S_ISREG(info.st_mode) || S_ISFIFO(info.st_mode);
}

// A file of the run's own would read back what the printer writes into it. A terminal or a
// device may well be both (a listing typed at the terminal that shows the pages).
void refuseInUse(const Opened& opened, const FileSink::FileInUse& inUse, const std::string& name) {
    if (!inUse || !shared(opened.info) || !inUse(identityOf(opened.info))) return;
    throw ConsoleError(err::FileAlreadyOpen, Operation::Print, {0, name}, "opening the printer");
}

// Waits while another run holds the file. A host without such locks prints as it can.
void lockAlone(int fd, HostWait& wait, const std::string& name, SignalsHeld& held) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    held.release();
    const bool locked = wait.untilTrue(HostWait::Awaited::Printer, name, [fd] {
        return ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
    });
    if (!locked) printerFailed(ETIMEDOUT, name, "opening the printer");
    held.hold();
}

// The run that held the file may have removed it (it had made it, and failed), or another
// file may have taken its name: the printer then opens what the name reaches now.
bool stillNamed(const char* path, const struct stat& info) {
    struct stat named {};
    return ::stat(path, &named) == 0 && identityOf(named) == identityOf(info);
}

}  // namespace

// A printer that could not be opened, or whose wait the run's end cut short, is given up:
// the run is ending, and what it still has to print at its end goes nowhere rather than
// wait again, or go into a file that was refused while the run had it open.
void FileSink::open() {
    if (fd_ >= 0) return;
    try {
        openAlone();
    } catch (...) {
        givenUp_ = true;
        throw;
    }
}

void FileSink::openAlone() {
    Opened opened;
    SignalsHeld held;
    for (;;) {
        if (standardOutput_) {
            opened.fd = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
        } else {
            opened.fd = openOrMake(path_.c_str(), opened.made);
            if (opened.fd < 0 && errno == ENXIO) {
                held.release();
                int error = ENXIO;
                const bool came = wait_.untilTrue(HostWait::Awaited::Partner, name_, [&] {
                    opened.fd = openRetrying(path_.c_str(), kAppending);
                    error = opened.fd >= 0 ? 0 : errno;
                    return error != ENXIO;
                });
                if (!came || error != 0) printerFailed(error, name_, "opening the printer");
                held.hold();
            }
        }
        if (opened.fd < 0 || ::fstat(opened.fd, &opened.info) != 0)
            printerFailed(errno, name_, "opening the printer");
        refuseInUse(opened, inUse_, name_);
        if (!shared(opened.info)) break;
        lockAlone(opened.fd, wait_, name_, held);
        if (standardOutput_ || stillNamed(path_.c_str(), opened.info)) break;
        opened.close();
    }
    // Standard output is the caller's: what it gets stays as printed.
    if (keeping_ == Keeping::OnlyIfKept && !standardOutput_)
        undo_.emplace(opened.fd, path_.string(), opened.made);
    held.release();
    startWriting(std::exchange(opened.fd, -1), S_ISREG(opened.info.st_mode));
}

// A regular file is written behind the program, a device or a pipe at once. Standard output
// keeps the flags its caller gave it: a pipe shared with others is not made non-blocking.
void FileSink::startWriting(int fd, bool regular) {
    fd_ = fd;
    if (regular) ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    writer_ = std::make_unique<WriteBehind>(fd_, regular, false, wait_);
    writer_->makePiecesOf(bufferSize_ + Printer::kTextRoom);
    if (undo_) writer_->passThrough(undo_->gate());
}

}  // namespace console
