// The sliceup executable.
#include "console/cli/CommandLine.h"
#include "console/terminal/TerminalRun.h"
#include "converter/Sliceup.h"
#include "converter/UsageText.h"

int main(int argc, char** argv) {
    const console::ProgramInfo info{"sliceup", PROGRAM_VERSION, converter::kUsageText};
    if (const auto status = console::handleCommandLine(argc, argv, info)) return *status;
    return console::runOnTerminal(converter::runSliceup);
}
