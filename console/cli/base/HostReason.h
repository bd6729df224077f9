// Why a host call failed, in the words of the programs' messages.
#pragma once

#include <string>

namespace console {

// The words for an errno value that a user knows ("no such file", "permission denied",
// "is a folder", "no room left on the disk"), the same in every program; the C library's
// own words, lower case, for any other value.
std::string hostReason(int errorNumber);

}  // namespace console
