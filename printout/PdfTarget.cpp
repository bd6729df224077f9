// Chooses the way to write by the target's type and links, and cleans up on every way out.
#include "printout/PdfTarget.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "console/cli/base/HostReason.h"
#include "console/cli/base/Messages.h"
#include "console/files/HostCalls.h"
#include "printout/ConversionFailure.h"

namespace printout {
namespace {

namespace fs = std::filesystem;
using console::hostCalls;

bool writeAll(int fd, const char* data, std::size_t length) {
    while (length > 0) {
        ssize_t written = ::write(fd, data, length);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        length -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

std::string outputLabel(const std::string& name) {
    return name == standardOutputName ? "standard output" : name;
}

PdfTarget::PdfTarget(const std::string& name, const std::optional<console::FileIdentity>& input)
    : name_(outputLabel(name)), path_(name) {
    try {
        openTarget(input);
    } catch (...) {
        release();
        throw;
    }
}

PdfTarget::~PdfTarget() {
    release();
}

void PdfTarget::openTarget(const std::optional<console::FileIdentity>& input) {
    if (path_ == standardOutputName) {
        openStandardOutput(input);
        return;
    }
    struct stat link {};
    if (::lstat(name_.c_str(), &link) != 0) {
        if (errno != ENOENT) failWithErrno();
        openBeside(path_);
        return;
    }
    struct stat info {};
    if (::stat(name_.c_str(), &info) != 0) {
        if (errno == ENOENT) fail("is a link to a missing file");
        failWithErrno();
    }
    if (input && console::identityOf(info) == *input) fail("is the input file itself");
    if (S_ISREG(info.st_mode)) {
        openRegular(link, info);
    } else if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode)) {
        way_ = Way::Stream;
        do {
            writing_ = ::open(name_.c_str(), O_WRONLY | O_CLOEXEC);
        } while (writing_ < 0 && errno == EINTR);
        if (writing_ < 0) failWithErrno();
    } else if (S_ISDIR(info.st_mode)) {
        failWithErrno(EISDIR);
    } else {
        fail("is not a regular file, a FIFO or a character device");
    }
}

// A copy of the descriptor, so that closing it reports what the host found only then and
// leaves descriptor 1 to the process. Standard output opened on the input (1<>INPUT) would
// overwrite what was just read: refused as the input under any name is.
void PdfTarget::openStandardOutput(const std::optional<console::FileIdentity>& input) {
    struct stat info {};
    if (::fstat(STDOUT_FILENO, &info) != 0) failWithErrno();
    if (input && console::identityOf(info) == *input) fail("is the input file itself");
    way_ = Way::Stream;
    writing_ = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
    if (writing_ < 0) failWithErrno();
}

// A link is followed to the file it names, so that the link stays a link.
void PdfTarget::openRegular(const struct stat& link, const struct stat& info) {
    if (S_ISLNK(link.st_mode)) {
        std::error_code error;
        path_ = fs::canonical(name_, error).string();
        if (error) fail(error.message());
    }
    if (info.st_nlink > 1) {
        way_ = Way::WriteInPlace;
        target_ = ::open(name_.c_str(), O_WRONLY | O_CLOEXEC);
        if (target_ < 0) failWithErrno();
    }
    openBeside(path_);
}

void PdfTarget::release() {
    if (writing_ >= 0) ::close(writing_);
    if (target_ >= 0) ::close(target_);
    writing_ = target_ = -1;
    replacement_.abandon();
}

void PdfTarget::fail(const std::string& why) const {
    throw ConversionFailure(console::aboutFile(name_, why));
}

void PdfTarget::failWithErrno(int error) const {
    fail(console::hostReason(error));
}

// A new PDF takes the old file's place with its permissions (a read-only PDF stays
// read-only) and, where the user may give them, its owner and group. Written in place, the
// new file is only a draft for the copy.
void PdfTarget::openBeside(const std::string& path) {
    writing_ = replacement_.create(path);
    // The new file is made in the target's folder: a name not found there is a folder not
    // found.
    if (writing_ < 0 && errno == ENOENT) fail("no such folder");
    if (writing_ < 0) failWithErrno();
    if (way_ != Way::Replace) return;
    if (const int error = replacement_.keepAttributes(true)) failWithErrno(error);
}

void PdfTarget::finish() {
    if (way_ == Way::Stream) {
        int fd = writing_;
        writing_ = -1;
        if (hostCalls().close(fd) != 0) failWithErrno();
        return;
    }
    if (hostCalls().fsync(writing_) != 0) failWithErrno();
    if (way_ == Way::WriteInPlace) {
        copyIntoTarget();
        return;
    }
    int fd = writing_;
    writing_ = -1;
    if (hostCalls().close(fd) != 0) failWithErrno();
    if (const int error = replacement_.putInPlace()) failWithErrno(error);
}

// Every name of the file sees the new PDF. Only a failure in the copy itself (a full disk)
// can leave the file short, and it is reported.
void PdfTarget::copyIntoTarget() {
    if (::lseek(writing_, 0, SEEK_SET) != 0 || ::ftruncate(target_, 0) != 0) failWithErrno();
    std::vector<char> piece(1 << 16);
    for (;;) {
        ssize_t got = ::read(writing_, piece.data(), piece.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) failWithErrno();
        if (got == 0) break;
        if (!writeAll(target_, piece.data(), static_cast<std::size_t>(got))) failWithErrno();
    }
    if (hostCalls().fsync(target_) != 0) failWithErrno();
    int fd = target_;
    target_ = -1;
    if (hostCalls().close(fd) != 0) failWithErrno();
}

}  // namespace printout
