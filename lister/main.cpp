// The gridlog executable.
#include <variant>

#include "console/cli/CommandLine.h"
#include "console/terminal/TerminalRun.h"
#include "lister/Gridlog.h"
#include "lister/UsageText.h"

int main(int argc, char** argv) {
    const console::ProgramInfo info{"gridlog", PROGRAM_VERSION, lister::kUsageText, {}};
    auto read = console::readCommandLine(argc, argv, info);
    if (const int* status = std::get_if<int>(&read)) return *status;
    const auto& arguments = std::get<console::Arguments>(read);
    if (!arguments.operands().empty())
        return console::refuseArguments(
            info, "unexpected argument '" + arguments.operands().front() + "'");
    if (const auto status = console::checkTerminal(info)) return *status;
    return console::runOnTerminal(lister::runGridlog);
}
