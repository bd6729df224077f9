// Appending printer bytes to the host file. Every piece goes straight to the file (the
// printer gathers them into large pieces), so a failure is seen by the write that met it.
#include "console/FileSink.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "console/ConsoleError.h"
#include "console/ErrorCode.h"

namespace console {

namespace {
// A full disk is the printer's paper running out; anything else is a fault of the device.
[[noreturn]] void deviceFailed(int error, const char* doing) {
    const bool full = error == ENOSPC || error == EDQUOT;
    throw ConsoleError(full ? err::OutOfPaper : err::DeviceFault, doing);
}
}  // namespace

FileSink::~FileSink() {
    if (fd_ >= 0) ::close(fd_);
}

void FileSink::open() {
    fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) throw ConsoleError(err::DeviceFault, "opening the printer");
}

void FileSink::write(std::string_view bytes) {
    if (bytes.empty()) return;
    if (fd_ < 0) open();
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            deviceFailed(errno, "printing");
        }
        if (written == 0) deviceFailed(ENOSPC, "printing");
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Nothing waits here: every write went to the file already.
void FileSink::flush() {}

}  // namespace console
