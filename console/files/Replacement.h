// Replacing a host file whole: the new bytes go to a new file made beside the target (in its
// folder, so that the rename stays on one file system), which takes the target's place only
// once it is complete. Until then a run ended by a signal removes it (NewFiles.h), and so
// does a replacement dropped before putInPlace(): the target stays as it was.
#pragma once

#include <filesystem>
#include <string>
#include <utility>

namespace console {

class Replacement {
  public:
    Replacement() = default;
    // A new file not put in place is removed.
    ~Replacement() { abandon(); }
    Replacement(Replacement&& other) noexcept
        : newFile_(std::exchange(other.newFile_, {})),
          target_(std::move(other.target_)),
          fd_(other.fd_) {}
    Replacement& operator=(Replacement&& other) noexcept {
        abandon();
        newFile_ = std::exchange(other.newFile_, {});
        target_ = std::move(other.target_);
        fd_ = other.fd_;
        return *this;
    }

    // Makes the new file beside `target`, a link followed to the file it names. Returns its
    // descriptor, which the caller writes, syncs and closes, or -1 with errno set.
    int create(const std::filesystem::path& target);
    // Gives the new file the permission bits of the target, or of a new file when there is
    // none (a read-only file stays read-only); with `owner`, also the target's owner and
    // group as far as the user may give them away. 0, or the errno of a failure.
    int keepAttributes(bool owner);
    // Renames the new file, complete, synced and closed, over the target, then syncs the
    // folder so that the new name outlives a crash. 0, or the errno of a failed rename
    // (the new file is still there, for abandon()).
    int putInPlace();
    // Removes the new file, unless it has taken the target's place.
    void abandon();
    // A new file is there that has not taken the target's place yet.
    bool pending() const { return !newFile_.empty(); }
    // Its path; empty when there is none.
    const std::string& newFile() const { return newFile_; }

  private:
    std::string newFile_;
    std::string target_;
    int fd_ = -1;
};

}  // namespace console
