// Looking at the folder of a path and at what stands at the path itself.
#include "console/files/Creatable.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace console {

// Tells why a file cannot be made or written before it is tried. The checks run from folder to
// path to permission and the first failure decides; an existing regular file in a writable folder
// still gets Yes.
Creatable canCreate(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec)) return Creatable::NoFolder;
    if (fs::is_directory(path, ec)) return Creatable::FolderInTheWay;
    if (::access(folder.c_str(), W_OK) != 0) return Creatable::NotPermitted;
    return Creatable::Yes;
}

std::string_view whyNot(Creatable answer) {
    switch (answer) {
        case Creatable::NoFolder:
            return "no such folder";
        case Creatable::FolderInTheWay:
            return "a folder of that name is there";
        case Creatable::NotPermitted:
            return "permission denied";
        case Creatable::Yes:
            break;
    }
    return {};
}

int writeRefusal(const std::filesystem::path& path) {
    // AT_EACCESS asks with the effective user, as opening does, where plain access() would ask
    // with the real one. A missing folder gives ENOENT too, hence 0.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 || errno == ENOENT) return 0;
    return errno;
}

}  // namespace console
