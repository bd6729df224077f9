// Noting a file's length, and cutting it back or removing it.
#include "console/files/UndoableAppend.h"

#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace console {

UndoableAppend::UndoableAppend(std::string path) : path_(std::move(path)) {
    struct stat info {};
    if (::stat(path_.c_str(), &info) != 0) {
        undoable_ = true;
        existed_ = false;
    } else if (S_ISREG(info.st_mode)) {
        undoable_ = true;
        length_ = info.st_size;
    }
}

void UndoableAppend::undo() const {
    struct stat info {};
    if (!undoable_ || ::stat(path_.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
    if (!existed_) {
        ::unlink(path_.c_str());
    } else if (info.st_size > length_) {
        [[maybe_unused]] const int ignored = ::truncate(path_.c_str(), length_);
    }
}

}  // namespace console
