// Chooses the way to write by the target's type and links, and cleans up on every way out.
#include "printout/PdfTarget.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "printout/ConversionFailure.h"
#include "printout/InterruptCleanup.h"

namespace printout {
namespace {

namespace fs = std::filesystem;

FileIdentity identityOf(const struct stat& info) {
    return {info.st_dev, info.st_ino};
}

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

// Only root may give a file away; a group is the user's to give when the user belongs to it.
// Otherwise the new PDF is the user's own, as a new file would be.
void keepOwner(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) == 0) return;
    if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0) return;
}

mode_t creationMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

PdfTarget::PdfTarget(const std::string& name, const std::optional<FileIdentity>& input)
    : name_(name), path_(name) {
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

void PdfTarget::openTarget(const std::optional<FileIdentity>& input) {
    struct stat link {};
    if (::lstat(name_.c_str(), &link) != 0) {
        if (errno != ENOENT) failWithErrno();
        openTemporaryBeside(path_);
        if (::fchmod(writing_, creationMode()) != 0) failWithErrno();
        return;
    }
    struct stat info {};
    if (::stat(name_.c_str(), &info) != 0) {
        if (errno == ENOENT) fail("it is a link to a missing file");
        failWithErrno();
    }
    if (input && identityOf(info) == *input)
        throw ConversionFailure("the output " + name_ + " is the input file itself");
    if (S_ISREG(info.st_mode)) {
        openRegular(link, info);
    } else if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode)) {
        way_ = Way::Stream;
        do {
            writing_ = ::open(name_.c_str(), O_WRONLY | O_CLOEXEC);
        } while (writing_ < 0 && errno == EINTR);
        if (writing_ < 0) failWithErrno();
    } else if (S_ISDIR(info.st_mode)) {
        fail("it is a directory");
    } else {
        fail("it is not a regular file, a FIFO or a character device");
    }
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
    openTemporaryBeside(path_);
    if (way_ == Way::Replace) keepAttributes(info);
}

void PdfTarget::release() {
    if (writing_ >= 0) ::close(writing_);
    if (target_ >= 0) ::close(target_);
    writing_ = target_ = -1;
    removeTemporary();
}

void PdfTarget::fail(const std::string& why) const {
    throw ConversionFailure("cannot write " + name_ + ": " + why);
}

void PdfTarget::failWithErrno() const {
    fail(std::strerror(errno));
}

// In the file's own folder, so that the final rename stays on one file system.
void PdfTarget::openTemporaryBeside(const std::string& path) {
    fs::path file(path);
    fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    std::string pattern = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
    writing_ = createRemovedOnInterrupt(pattern.data());
    if (writing_ < 0) failWithErrno();
    temporary_ = pattern;
}

// The new PDF takes the old file's place with its permissions (a read-only PDF stays
// read-only) and, where the user may give them, its owner and group.
void PdfTarget::keepAttributes(const struct stat& old) {
    keepOwner(writing_, old);
    if (::fchmod(writing_, old.st_mode & 07777) != 0) failWithErrno();
}

void PdfTarget::finish() {
    if (way_ == Way::Stream) {
        int fd = writing_;
        writing_ = -1;
        if (::close(fd) != 0) failWithErrno();
        return;
    }
    if (::fsync(writing_) != 0) failWithErrno();
    if (way_ == Way::WriteInPlace) {
        copyIntoTarget();
        return;
    }
    int fd = writing_;
    writing_ = -1;
    if (::close(fd) != 0) failWithErrno();
    if (::rename(temporary_.c_str(), path_.c_str()) != 0) failWithErrno();
    keepOnInterrupt();
    temporary_.clear();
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
    if (::fsync(target_) != 0) failWithErrno();
    int fd = target_;
    target_ = -1;
    if (::close(fd) != 0) failWithErrno();
}

void PdfTarget::removeTemporary() {
    if (temporary_.empty()) return;
    ::unlink(temporary_.c_str());
    keepOnInterrupt();
    temporary_.clear();
}

}  // namespace printout
