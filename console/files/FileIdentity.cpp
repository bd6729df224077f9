// Asking the host which file a path names.
#include "console/files/FileIdentity.h"

namespace console {

std::optional<FileIdentity> identityOf(const char* path) {
    struct stat info {};
    if (::stat(path, &info) != 0) return std::nullopt;
    return identityOf(info);
}

}  // namespace console
