// Appending printer bytes to the host file. A failure is seen by the hand-over after the
// write that met it, or by the flush at the end.
#include "console/FileSink.h"

#include <fcntl.h>
#include <sys/stat.h>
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

// The writer is done with the descriptor before it is closed.
FileSink::~FileSink() {
    writer_.reset();
    if (fd_ >= 0) ::close(fd_);
}

// Devices and pipes are written at once: their writes may wait on someone.
void FileSink::open() {
    fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) throw ConsoleError(err::DeviceFault, "opening the printer");
    struct stat info {};
    const bool regular = ::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode);
    writer_ = std::make_unique<WriteBehind>(fd_, regular, false);
}

void FileSink::write(std::string_view bytes) {
    std::string piece(bytes);
    take(piece);
}

void FileSink::take(std::string& piece) {
    if (piece.empty()) return;
    if (fd_ < 0) open();
    if (const int error = writer_->write(piece)) deviceFailed(error, "printing");
}

void FileSink::flush() {
    if (!writer_) return;
    if (const int error = writer_->finish()) deviceFailed(error, "printing");
}

}  // namespace console
