// lptpdf: the pages of a printer file as a PDF document.
#include <variant>

#include "console/cli/base/Messages.h"
#include "console/cli/base/ReadCommandLine.h"
#include "printout/CommandLine.h"
#include "printout/InterruptCleanup.h"
#include "printout/PrinterFileToPdf.h"

int main(int argc, char** argv) {
    // Comes first, so that it is in place before the conversion touches any output.
    printout::installInterruptCleanup();
    const console::ProgramInfo info{"lptpdf", LPTPDF_VERSION, printout::kUsageText,
                                    printout::kOptions};
    const auto read = console::readCommandLine(argc, argv, info);
    // An int instead of arguments means the run is already settled, and that int is the exit
    // status.
    if (const int* status = std::get_if<int>(&read)) return *status;
    const auto line = printout::commandLineFrom(std::get<console::Arguments>(read));
    // A string is the reason the arguments are refused; otherwise the variant holds the command.
    if (const auto* problem = std::get_if<std::string>(&line))
        return console::refuseArguments(info, *problem);
    const auto& command = std::get<printout::CommandLine>(line);
    const auto result = printout::convertPrinterFile(command.input, command.output, command.paper);
    // Quiet silences only the success message; a failure is still told, and the exit status
    // becomes 1.
    if (!result.ok || !command.quiet) console::say(info.name, result.message);
    return result.ok ? 0 : 1;
}
