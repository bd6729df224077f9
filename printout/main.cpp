// lptpdf: the pages of a printer file as a PDF document.
#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "printout/CommandLine.h"
#include "printout/InterruptCleanup.h"
#include "printout/PrinterFileToPdf.h"

namespace {

// A PDF sent to standard output (a pipe, say) must not get the report mixed into it.
bool isStandardOutput(const std::string& name) {
    struct stat target {
    }, out{};
    return ::stat(name.c_str(), &target) == 0 && ::fstat(STDOUT_FILENO, &out) == 0 &&
           target.st_dev == out.st_dev && target.st_ino == out.st_ino;
}

}  // namespace

int main(int argc, char** argv) {
    using printout::CommandLine;
    printout::installInterruptCleanup();
    CommandLine line = printout::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.action) {
        case CommandLine::Action::Help:
            std::cout << printout::usageText();
            return 0;
        case CommandLine::Action::Version:
            std::cout << printout::versionText(LPTPDF_VERSION);
            return 0;
        case CommandLine::Action::Usage:
            std::cerr << "lptpdf: " << line.problem << " (lptpdf --help shows the usage)\n";
            return 2;
        case CommandLine::Action::Convert:
            break;
    }
    auto result = printout::convertPrinterFile(line.input, line.output, line.paper);
    bool report = result.ok && !isStandardOutput(line.output);
    (report ? std::cout : std::cerr) << "lptpdf: " << result.message << "\n";
    return result.ok ? 0 : 1;
}
