// Reading the arguments of lptpdf.
#include "printout/CommandLine.h"

#include <filesystem>

namespace printout {
namespace {

CommandLine only(CommandLine::Action action, std::string problem = {}) {
    CommandLine line;
    line.action = action;
    line.problem = std::move(problem);
    return line;
}

CommandLine usage(std::string problem) {
    return only(CommandLine::Action::Usage, std::move(problem));
}

std::string pdfBeside(const std::string& input) {
    return std::filesystem::path(input).replace_extension(".pdf").string();
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    std::vector<std::string> names;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            names.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            return only(CommandLine::Action::Help);
        } else if (argument == "--version") {
            return only(CommandLine::Action::Version);
        } else {
            return usage("unknown option " + argument);
        }
    }
    if (names.size() > 2) return usage("too many arguments");
    CommandLine line;
    for (const std::string& name : names)
        if (name.empty()) return usage("an empty file name");
    if (names.size() >= 1) {
        line.input = names[0];
        line.output = pdfBeside(names[0]);
    }
    if (names.size() == 2) line.output = names[1];
    return line;
}

std::string usageText() {
    return "Usage: lptpdf [INPUT [OUTPUT]]\n"
           "Draws a printer file as the pages a dot-matrix printer would have printed,\n"
           "on 11-inch sheets of continuous paper, and writes them as a PDF document.\n"
           "\n"
           "  INPUT      the printer file (default lpt1.out, where the programs' printer\n"
           "             \"lpt1:\" writes)\n"
           "  OUTPUT     the PDF to write (default: INPUT with the extension .pdf, or\n"
           "             lpt1.pdf when no INPUT is given)\n"
           "  --help     show this text\n"
           "  --version  show the version\n"
           "\n"
           "Exit status: 0 when the PDF was written, 1 when the input or output failed,\n"
           "2 for wrong arguments.\n";
}

}  // namespace printout
