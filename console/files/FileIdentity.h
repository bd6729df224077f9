// Which host file a name, a link or a descriptor reaches: the device and the inode, the same
// for every name of one file, hard links included.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <optional>

namespace console {

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

inline FileIdentity identityOf(const struct stat& info) {
    return {info.st_dev, info.st_ino};
}
// The file a path names, links followed; nothing when there is none the host will tell of.
std::optional<FileIdentity> identityOf(const char* path);

}  // namespace console
