// Appending printer bytes to the host file. A failure is seen by the hand-over after the
// write that met it, or by the flush at the end.
#include "console/files/FileSink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "console/printer/Printer.h"
#include "console/values/ConsoleError.h"
#include "console/values/ErrorCode.h"

namespace console {

namespace {
constexpr const char* kStandardOutput = "-";
constexpr const char* kStandardOutputPath = "/dev/stdout";

// A full disk (or the file-size limit) is the printer's paper running out, a printer that
// takes nothing for too long has timed out; anything else, a reader gone from a pipe too,
// is a fault of the device.
[[noreturn]] void deviceFailed(int error, const std::filesystem::path& path, const char* doing) {
    const bool full = error == ENOSPC || error == EDQUOT || error == EFBIG;
    const ErrorCode code = full                 ? err::OutOfPaper
                           : error == ETIMEDOUT ? err::DeviceTimeout
                                                : err::DeviceFault;
    throw ConsoleError(code, Operation::Print, {0, path.string()}, doing);
}
// A FIFO or a device that drains slowly then takes each page soon after it is made, and
// what the program has made but the device not yet taken when the run ends stays small.
std::size_t piecesFor(const std::filesystem::path& path) {
    struct stat info {};
    const bool device = ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
    return device ? 4096 : 1 << 20;
}
}  // namespace

// Standard output is reached by its name.
FileSink::FileSink(std::filesystem::path path, HostWait& wait, Keeping keeping)
    : path_(path == kStandardOutput ? std::filesystem::path(kStandardOutputPath) : path),
      name_(path == kStandardOutput ? "standard output" : path.string()),
      wait_(wait),
      bufferSize_(piecesFor(path_)) {
    if (keeping == Keeping::OnlyIfKept && path != kStandardOutput) undo_.emplace(path.string());
}

// The writer is done with the descriptor before it is closed, and the file is taken back
// only after that.
FileSink::~FileSink() {
    writer_.reset();
    if (fd_ >= 0) ::close(fd_);
    if (undo_) undo_->undo();
}

bool FileSink::toStandardOutput() const {
    return path_ == kStandardOutputPath;
}

// Devices and pipes are written at once: their writes may wait on someone. Opening never
// waits: a FIFO that nobody reads is a printer that does not answer.
void FileSink::open() {
    fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd_ < 0) {
        throw ConsoleError(errno == ENXIO ? err::DeviceTimeout : err::DeviceFault, Operation::Print,
                           {0, path_.string()}, "opening the printer");
    }
    struct stat info {};
    const bool regular = ::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode);
    if (regular) ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    writer_ = std::make_unique<WriteBehind>(fd_, regular, false, wait_);
    writer_->makePiecesOf(bufferSize_ + Printer::kTextRoom);
}

void FileSink::write(std::string_view bytes) {
    std::string piece(bytes);
    take(piece);
}

void FileSink::take(std::string& piece) {
    if (piece.empty()) return;
    if (fd_ < 0) open();
    if (const int error = writer_->write(piece)) deviceFailed(error, path_, "printing");
}

void FileSink::flush() {
    if (!writer_) return;
    if (const int error = writer_->finish()) deviceFailed(error, path_, "printing");
}

// A short printout never needs the writer thread: it is written here, at the end.
void FileSink::finish(std::string& last) {
    if (!last.empty() && fd_ < 0) open();
    if (!writer_) return;
    if (const int error = writer_->finish(last)) deviceFailed(error, path_, "printing");
}

}  // namespace console
