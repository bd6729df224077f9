// The gridlog executable.
#include "console/cli/CommandLine.h"
#include "console/terminal/TerminalRun.h"
#include "lister/Gridlog.h"
#include "lister/UsageText.h"

int main(int argc, char** argv) {
    const console::ProgramInfo info{"gridlog", PROGRAM_VERSION, lister::kUsageText};
    if (const auto status = console::handleCommandLine(argc, argv, info)) return *status;
    return console::runOnTerminal(lister::runGridlog);
}
