// lptpdf: the pages of a printer file as a PDF document.
#include <iostream>
#include <string>
#include <vector>

#include "printout/CommandLine.h"
#include "printout/PrinterFileToPdf.h"

int main(int argc, char** argv) {
    using printout::CommandLine;
    CommandLine line = printout::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.action) {
        case CommandLine::Action::Help:
            std::cout << printout::usageText();
            return 0;
        case CommandLine::Action::Version:
            std::cout << "lptpdf " LPTPDF_VERSION "\n";
            return 0;
        case CommandLine::Action::Usage:
            std::cerr << "lptpdf: " << line.problem << " (lptpdf --help shows the usage)\n";
            return 2;
        case CommandLine::Action::Convert:
            break;
    }
    auto result = printout::convertPrinterFile(line.input, line.output, line.paper);
    (result.ok ? std::cout : std::cerr) << "lptpdf: " << result.message << "\n";
    return result.ok ? 0 : 1;
}
