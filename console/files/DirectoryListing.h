// The entries of a directory listing: the files of a drive that a pattern matches.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/files/DriveSet.h"

namespace console {

// The 12-character entries ("NAME    .EXT") of the files matching a pattern such as "A:*.*",
// in name order; raises 53 when none matches.
std::vector<std::string> listEntries(const DriveSet& drives, std::string_view pattern);

}  // namespace console
