// Asking the host what stands at a path.
#include "console/files/Folder.h"

#include <sys/stat.h>

namespace console {

bool isFolder(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace console
