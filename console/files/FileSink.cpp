// Appending printer bytes to the host file. A failure is seen by the hand-over after the
// write that met it, or by the flush at the end.
#include "console/files/FileSink.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "console/files/PrinterFailure.h"

namespace console {

namespace {
constexpr const char* kStandardOutput = "-";

// A FIFO or a device that drains slowly then takes each page soon after it is made, and
// what the program has made but the device not yet taken when the run ends stays small.
std::size_t piecesFor(const std::filesystem::path& path, bool standardOutput) {
    struct stat info {};
    const int known = standardOutput ? ::fstat(STDOUT_FILENO, &info) : ::stat(path.c_str(), &info);
    const bool device = known == 0 && !S_ISREG(info.st_mode);
    return device ? 4096 : 1 << 20;
}
}  // namespace

FileSink::FileSink(std::filesystem::path path, HostWait& wait, Keeping keeping)
    : path_(std::move(path)),
      standardOutput_(path_ == kStandardOutput),
      name_(standardOutput_ ? "standard output" : path_.string()),
      wait_(wait),
      keeping_(keeping),
      bufferSize_(piecesFor(path_, standardOutput_)) {}

// The writer is done with the descriptor before the file is taken back, and the lock is let
// go (with the descriptor) only after that, so that no other run prints in between.
FileSink::~FileSink() {
    writer_.reset();
    if (undo_) undo_->undo();
    undo_.reset();
    if (fd_ >= 0) ::close(fd_);
}

void FileSink::write(std::string_view bytes) {
    std::string piece(bytes);
    take(piece);
}

void FileSink::take(std::string& piece) {
    if (givenUp_) piece.clear();
    if (piece.empty()) return;
    open();
    if (const int error = writer_->write(piece)) printerFailed(error, name_, "printing");
}

void FileSink::flush() {
    if (!writer_) return;
    if (const int error = writer_->finish()) printerFailed(error, name_, "printing");
}

// A short printout never needs the writer thread: it is written here, at the end.
void FileSink::finish(std::string& last) {
    if (givenUp_) last.clear();
    if (!last.empty()) open();
    if (!writer_) return;
    if (const int error = writer_->finish(last)) printerFailed(error, name_, "printing");
}

}  // namespace console
