// Reading the arguments of lptpdf.
#include "printout/CommandLine.h"

#include <filesystem>
#include <optional>
#include <string_view>

#include "printout/PrinterFileInput.h"

namespace printout {
namespace {

// Turns lptpdf's arguments into one CommandLine value: what to do, with which files and on which
// paper. parseCommandLine goes through the arguments once from left to right, gathering names and
// paper, and assigns input and output only after that pass. Help, version or a bad option returns
// at once, so the first of them decides and later arguments go unread. Wrong arguments are neither
// printed nor thrown here; they travel as text in the result's problem.
CommandLine only(CommandLine::Action action, std::string problem = {}) {
    CommandLine line;
    line.action = action;
    line.problem = std::move(problem);
    return line;
}

CommandLine usage(std::string problem) {
    return only(CommandLine::Action::Usage, std::move(problem));
}

constexpr std::string_view paperOption = "--paper";

// Only the last extension is replaced: "logs/a.b.out" gives "logs/a.b.pdf", and a name without one
// gains ".pdf".
std::string pdfBeside(const std::string& input) {
    return std::filesystem::path(input).replace_extension(".pdf").string();
}

// `--paper NAME` or `--paper=NAME`; `at` moves past the name when it is the next argument.
std::optional<Paper> readPaper(const std::vector<std::string>& arguments, std::size_t& at,
                               std::string& problem) {
    const std::string& argument = arguments[at];
    std::string name;
    // isPaperOption has matched, so a longer argument has "=" right after the option: "--paper=a4"
    // is cut at 8, leaving "a4". "--paper=" leaves an empty name, which is refused as unknown.
    if (argument.size() > paperOption.size()) {
        name = argument.substr(paperOption.size() + 1);
    } else if (at + 1 < arguments.size()) {
        // Advancing the caller's index keeps its loop from reading the paper's name as a file
        // name. The next argument is taken whatever it is, so "--paper --help" reports an unknown
        // paper.
        name = arguments[++at];
    } else {
        problem = "--paper needs a paper: letter or a4";
        return std::nullopt;
    }
    std::optional<Paper> paper = paperNamed(name);
    if (!paper) problem = "unknown paper " + name + " (letter or a4)";
    return paper;
}

bool isPaperOption(const std::string& argument) {
    // The "=" belongs to the prefix, so "--papers" is an unknown option.
    return argument == paperOption || argument.rfind(std::string(paperOption) + "=", 0) == 0;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    std::vector<std::string> names;
    Paper paper = Paper::Continuous;
    bool optionsEnded = false;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        // A lone "-" is shorter than two characters and so counts as a name, as does everything
        // after "--".
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            names.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            return only(CommandLine::Action::Help);
        } else if (argument == "--version") {
            return only(CommandLine::Action::Version);
        } else if (isPaperOption(argument)) {
            std::string problem;
            std::optional<Paper> named = readPaper(arguments, at, problem);
            if (!named) return usage(problem);
            // A repeated option overrides the earlier one.
            paper = *named;
        } else {
            return usage("unknown option " + argument);
        }
    }
    // Checked after the loop, so "a b c --help" still shows the help.
    if (names.size() > 2) return usage("too many arguments");
    CommandLine line;
    line.paper = paper;
    for (const std::string& name : names)
        if (name.empty()) return usage("an empty file name");
    if (names.size() >= 1) {
        line.input = names[0];
        // Without names, the defaults set in CommandLine stand for both files.
        line.output = names[0] == standardInputName ? defaultOutput : pdfBeside(names[0]);
    }
    if (names.size() == 2) line.output = names[1];
    return line;
}

std::string usageText() {
    return "Usage: lptpdf [--paper letter|a4] [INPUT [OUTPUT]]\n"
           "Draws a printer file as the pages a dot-matrix printer would have printed,\n"
           "on 11-inch sheets of continuous paper, and writes them as a PDF document.\n"
           "\n"
           "  INPUT          the printer file (default lpt1.out, where the programs'\n"
           "                 printer \"lpt1:\" writes); - reads standard input\n"
           "  OUTPUT         the PDF to write (default: INPUT with the extension .pdf;\n"
           "                 lpt1.pdf for standard input or when no INPUT is given);\n"
           "                 a FIFO or a device is written into as it is\n"
           "  --paper PAPER  draw each sheet scaled to fit PAPER, letter or a4, within\n"
           "                 half-inch margins (default: pages as wide as the widest\n"
           "                 line, 11 inches high)\n"
           "  -h, --help     show this text\n"
           "  --version      show the version and the licence\n"
           "\n"
           "The pages are drawn in DejaVu Sans Mono (Debian package fonts-dejavu-core);\n"
           "without that font lptpdf draws nothing. The PDF's title is the listing's\n"
           "title line: the first line printed in expanded print on the first page.\n"
           "\n"
           "Exit status: 0 when the PDF was written; 1 when the font, the input or the\n"
           "output failed, with a one-line message saying why; 2 for wrong arguments.\n"
           "The manual page lptpdf(1) tells more.\n";
}

std::string versionText(const std::string& version) {
    return "lptpdf " + version +
           "\n"
           "Copyright (c) 2026 the project's authors. MIT License.\n";
}

}  // namespace printout
