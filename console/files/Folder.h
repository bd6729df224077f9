// Whether a host path names a folder. A run given its files by path tells a user who named
// a folder that it is one, where opening it would only say that the file is missing or
// refused.
#pragma once

#include <filesystem>

namespace console {

// True when the path names a folder, a link to one included.
bool isFolder(const std::filesystem::path& path);

}  // namespace console
