// The check for a terminal before the screens start.
#include "console/cli/CommandLine.h"

#include <unistd.h>

#include "console/cli/base/Messages.h"

namespace console {

std::optional<int> checkTerminal(const ProgramInfo& info) {
    if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) return std::nullopt;
    say(info.name, "needs a terminal on standard input and output");
    return 1;
}

}  // namespace console
