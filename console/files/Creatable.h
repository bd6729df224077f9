// Whether a new file may be made at a host path, known before anything is done that would be
// lost if it could not: its folder is there and may be written to, and no folder stands in
// its way; and whether a file there may be written.
#pragma once

#include <filesystem>
#include <string_view>

namespace console {

enum class Creatable { Yes, NoFolder, FolderInTheWay, NotPermitted };

Creatable canCreate(const std::filesystem::path& path);
// The few words that say why not: "no such folder", and so on; empty for Yes.
std::string_view whyNot(Creatable answer);

// Whether the user may write the file at a path, as opening it for output asks: 0, or the
// errno of the refusal (EACCES for a read-only file, EROFS on a read-only disk); 0 too
// where no file is there yet. A program that refuses such a file instead of replacing it
// treats it as the screens do.
int writeRefusal(const std::filesystem::path& path);

}  // namespace console
