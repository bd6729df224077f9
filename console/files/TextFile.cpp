// Opening a text file: the four ways, what the descriptor is and which threads it gets, the
// emptying of an output file, and the end of a file dropped without being closed.
#include "console/files/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "console/files/Creatable.h"
#include "console/files/HostError.h"
#include "console/files/RetryingOpen.h"
#include "console/files/TextFileHost.h"
#include "console/values/ConsoleError.h"

namespace console {

TextFile::TextFile(std::unique_ptr<Host> host, Mode mode, int number, std::string_view name,
                   HostWait& wait)
    : host_(std::move(host)), mode_(mode), number_(number), name_(name) {
    const int fd = host_->fd;
    struct stat info {};
    if (::fstat(fd, &info) == 0) {
        host_->identity = identityOf(info);
        host_->regular = S_ISREG(info.st_mode);
    }
    // A regular file is used as ever; devices and pipes are read and written at once, never
    // blocking: their bytes come and go when someone else is ready.
    if (host_->regular) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (mode == Mode::Input) {
        host_->reader = std::make_unique<ReadAhead>(fd, kBufferSize, host_->regular, wait);
        host_->piece = host_->reader->emptyPiece();
        buffer_ = host_->piece.bytes.get();
        buffer_[0] = 0;
    } else {
        host_->writer = std::make_unique<WriteBehind>(fd, host_->regular, host_->regular, wait);
        pending_.reserve(kPieceSize);
    }
}

// Opening never waits: without O_NONBLOCK a FIFO's open waits for its partner, with no way
// to end the wait. Its reads wait instead, until a writer comes (ReadAhead).
std::unique_ptr<TextFile> TextFile::openInput(const std::string& path, int number,
                                              std::string_view name, HostWait& wait) {
    const int fd = openRetrying(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        raiseHostError(errno, HostAction::OpenInput, {number, std::string(name)},
                       "opening " + std::string(name));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        throw ConsoleError(err::FileNotFound, Operation::Open, {number, std::string(name)},
                           "opening " + std::string(name));
    }
    return std::unique_ptr<TextFile>(
        new TextFile(std::make_unique<Host>(fd), Mode::Input, number, name, wait));
}

// A FIFO whose reader has not come yet (ENXIO) is waited for, as a slow pipe is.
std::unique_ptr<TextFile> TextFile::openOutput(const std::string& path, int number,
                                               std::string_view name, HostWait& wait) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK;
    int fd = openRetrying(path.c_str(), kFlags);
    int error = fd < 0 ? errno : 0;
    if (error == ENXIO) {
        const bool came = wait.untilTrue(HostWait::Awaited::Partner, name, [&] {
            fd = openRetrying(path.c_str(), kFlags);
            error = fd < 0 ? errno : 0;
            return error != ENXIO;
        });
        if (!came) error = ETIMEDOUT;
    }
    if (fd < 0)
        raiseHostError(error, HostAction::OpenOutput, {number, std::string(name)},
                       "opening " + std::string(name));
    return std::unique_ptr<TextFile>(
        new TextFile(std::make_unique<Host>(fd), Mode::Output, number, name, wait));
}

std::unique_ptr<TextFile> TextFile::adopt(int fd, Mode mode, int number, std::string_view name,
                                          HostWait& wait) {
    return std::unique_ptr<TextFile>(
        new TextFile(std::make_unique<Host>(fd), mode, number, name, wait));
}

// A target the user may not write (a read-only file) is refused, as opening it for output
// refuses it: replaced, it would be lost all the same. Which bits, owner and group the new
// file gets is not worth a failure: the bytes are what matters.
std::unique_ptr<TextFile> TextFile::openReplacing(const std::string& target, int number,
                                                  std::string_view name, HostWait& wait) {
    const auto refuse = [&](int error) {
        raiseHostError(error, HostAction::OpenOutput, {number, std::string(name)},
                       "opening " + std::string(name));
    };
    if (const int error = writeRefusal(target)) refuse(error);
    auto host = std::make_unique<Host>(-1);
    Replacement& replacement = host->replacement;
    const int fd = replacement.create(target);
    if (fd < 0) refuse(errno);
    replacement.keepAttributes(true);
    host->fd = fd;
    return std::unique_ptr<TextFile>(
        new TextFile(std::move(host), Mode::Output, number, name, wait));
}

// A file dropped without close() was not finished: a replacing one never takes its
// target's place.
TextFile::~TextFile() {
    if (host_->replacement.pending()) {
        discard();
        return;
    }
    try {
        close();
    } catch (const ConsoleError&) {
        // Nowhere left to report it: the console is going away.
    }
}

bool TextFile::replacing() const {
    return host_->replacement.pending();
}

const std::string& TextFile::newFile() const {
    return host_->replacement.newFile();
}

const FileIdentity& TextFile::identity() const {
    return host_->identity;
}

std::string TextFile::where(const char* doing) const {
    return std::string(doing) + " file " + std::to_string(number_);
}

// Devices and pipes have nothing to empty; only a regular file is truncated, a long one
// behind the program (FileEmptying).
void TextFile::empty() {
    if (!host_->regular) return;
    struct stat info {};
    if (::fstat(host_->fd, &info) == 0 && info.st_size >= kEmptiedBehind) {
        host_->emptying.start(host_->fd);
        return;
    }
    if (::ftruncate(host_->fd, 0) != 0)
        raiseHostError(errno, HostAction::OpenOutput, {number_, name_}, "opening " + name_);
}

}  // namespace console
