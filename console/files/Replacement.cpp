// The new file beside the target: made with the signals held until the signal handlers know
// it, given the target's attributes, and renamed over the target or removed.
#include "console/files/Replacement.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "console/files/HostCalls.h"
#include "console/files/NewFiles.h"

namespace console {

namespace {

namespace fs = std::filesystem;

// The permission bits a new file gets when nothing else asks for others.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Only root may give a file away; a group is the user's to give when the user belongs to it.
// Otherwise the new file is the user's own, as a new file would be.
void keepOwner(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) == 0) return;
    if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0) return;
}

}  // namespace

// A signal between making the file and remembering it would leave it behind: none is taken
// in between.
int Replacement::create(const fs::path& target) {
    abandon();
    std::error_code ec;
    fs::path real = fs::weakly_canonical(target, ec);
    if (ec) real = target;
    std::string pattern =
        (real.parent_path() / ("." + real.filename().string() + ".XXXXXX")).string();
    if (pattern.size() >= new_files::kLongestPath) {
        errno = ENAMETOOLONG;
        return -1;
    }
    sigset_t all, before;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &before);
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    const int error = errno;
    if (fd >= 0) new_files::remember(pattern);
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (fd < 0) {
        errno = error;
        return -1;
    }
    newFile_ = std::move(pattern);
    target_ = real.string();
    fd_ = fd;
    return fd;
}

int Replacement::keepAttributes(bool owner) {
    struct stat old {};
    if (::stat(target_.c_str(), &old) != 0) return ::fchmod(fd_, newFileMode()) == 0 ? 0 : errno;
    if (owner) keepOwner(fd_, old);
    return ::fchmod(fd_, old.st_mode & 07777) == 0 ? 0 : errno;
}

int Replacement::putInPlace() {
    if (hostCalls().rename(newFile_.c_str(), target_.c_str()) != 0) return errno;
    new_files::forget(newFile_);
    newFile_.clear();
    const fs::path folder = fs::path(target_).parent_path();
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return 0;
}

void Replacement::abandon() {
    if (newFile_.empty()) return;
    ::unlink(newFile_.c_str());
    new_files::forget(newFile_);
    newFile_.clear();
}

}  // namespace console
