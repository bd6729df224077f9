// Whether a new file may be made at a host path, known before anything is done that would be
// lost if it could not: its folder is there and may be written to, and no folder stands in
// its way.
#pragma once

#include <filesystem>
#include <string_view>

namespace console {

enum class Creatable { Yes, NoFolder, FolderInTheWay, NotPermitted };

Creatable canCreate(const std::filesystem::path& path);
// The few words that say why not: "no such folder", and so on; empty for Yes.
std::string_view whyNot(Creatable answer);

}  // namespace console
