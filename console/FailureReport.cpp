// The two lines of a failure's report.
#include "console/FailureReport.h"

namespace console {

namespace {

std::string codeAndStatement(const ConsoleError& error) {
    std::string text = "error " + std::to_string(codeNumber(error.code()));
    if (error.statement() != 0) text += " in line " + std::to_string(error.statement());
    return text;
}

}  // namespace

std::string screenReport(const ConsoleError& error) {
    std::string report(errorMessage(error.code()));
    report += " (" + codeAndStatement(error);
    // An empty description adds no comma, so the bracket closes right after the code or line
    // number.
    if (!error.where().empty()) report += ", " + error.where();
    return report + ")";
}

std::string plainReport(const ConsoleError& error) {
    // The name decides the opening: "C:" gives "C: ", "b:X.prn" gives "b:X.prn: ", and an empty
    // name gives nothing, so the plain message comes first.
    const std::string& file = error.file().name;
    // A drive ("C:") takes no second colon.
    std::string report = file.empty() ? std::string() : file + (file.ends_with(':') ? " " : ": ");
    report += plainMessage(error.code());
    report += " (" + std::string(errorMessage(error.code())) + ", " + codeAndStatement(error);
    if (file.empty() && !error.where().empty()) report += ", " + error.where();
    return report + ")";
}

}  // namespace console
