// The command line of a program that may start its screens: the host-free part (--help,
// --version, wrong arguments) and the check for a terminal.
#pragma once

#include <optional>

#include "console/cli/base/ReadCommandLine.h"

namespace console {

// Status 1, with a message, when standard input or output is not a terminal; nothing when
// the screens can start.
std::optional<int> checkTerminal(const ProgramInfo& info);

}  // namespace console
