// Reading the arguments of lptpdf.
#include "printout/CommandLine.h"

#include <filesystem>
#include <optional>

#include "console/cli/base/Messages.h"
#include "printout/PrinterFileInput.h"

namespace printout {
namespace {

// Turns the parsed arguments into a CommandLine or the text of a refusal, and holds the help text.
// When no output is named, the input's name supplies it by swapping the last extension:
// out/list.prn gives out/list.pdf, and lpt1, which has none, gives lpt1.pdf. Names are handled as
// text alone; no file is opened or looked up here.
std::string pdfBeside(const std::string& input) {
    return std::filesystem::path(input).replace_extension(".pdf").string();
}

}  // namespace

// The checks run in a fixed order, paper, then number of names, then empty names, and the first to
// fail is the one reported.
std::variant<CommandLine, std::string> commandLineFrom(const console::Arguments& arguments) {
    const std::vector<std::string>& names = arguments.operands();
    CommandLine line;
    line.quiet = arguments.has("quiet");
    if (const auto name = arguments.value("paper")) {
        const std::optional<Paper> paper = paperNamed(*name);
        if (!paper) return console::wrongValue("--paper", "letter or a4", *name);
        line.paper = *paper;
    }
    if (names.size() > 2) return console::unexpectedArgument(names[2]);
    // Must come before the output is derived: an empty INPUT would otherwise yield an output
    // called .pdf.
    for (const std::string& name : names)
        if (name.empty()) return std::string("an empty file name");
    if (names.size() >= 1) {
        line.input = names[0];
        // "-" needs its own case, since swapping its extension would give a file called -.pdf.
        // With no names at all, the defaults set in CommandLine stand.
        line.output = names[0] == standardInputName ? defaultOutput : pdfBeside(names[0]);
    }
    if (names.size() == 2) line.output = names[1];
    return line;
}

// The option names and default file names are spelled out by hand, so a change to kOptions,
// defaultInput or defaultOutput has to be repeated here.
const char* const kUsageText =
    "Usage: lptpdf [-q] [--paper letter|a4] [INPUT [OUTPUT]]\n"
    "       lptpdf --help | --version\n"
    "Draws a printer file as the pages a dot-matrix printer would have printed,\n"
    "on 11-inch sheets of continuous paper, and writes them as a PDF document.\n"
    "\n"
    "  INPUT          the printer file (default lpt1.out, where the programs'\n"
    "                 printer \"lpt1:\" writes); - reads standard input\n"
    "  OUTPUT         the PDF to write (default: INPUT with the extension .pdf;\n"
    "                 lpt1.pdf for standard input or when no INPUT is given);\n"
    "                 - writes standard output; a FIFO or a device is written\n"
    "                 into as it is\n"
    "  --paper PAPER  draw each sheet scaled to fit PAPER, letter or a4, within\n"
    "                 half-inch margins (default: pages as wide as the widest\n"
    "                 line, 11 inches high)\n"
    "  -q, --quiet    say nothing when the PDF is written (failures are still told)\n"
    "  -h, --help     show this text and exit\n"
    "  --version      show the version and the licence and exit\n"
    "\n"
    "The pages are drawn in DejaVu Sans Mono (Debian package fonts-dejavu-core);\n"
    "without that font lptpdf draws nothing. The PDF's title is the listing's\n"
    "title line: the first line printed in expanded print on the first page.\n"
    "When it is done, lptpdf says on standard error what it wrote, for example\n"
    "\"lptpdf: wrote lpt1.pdf (2 pages)\".\n"
    "\n"
    "Exit status: 0 when the PDF was written; 1 when the font, the input or the\n"
    "output failed, with a one-line message saying why; 2 for wrong arguments.\n"
    "The manual page lptpdf(1) tells more.\n";

}  // namespace printout
