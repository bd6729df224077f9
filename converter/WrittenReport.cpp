// The words of the line that says what a conversion wrote.
#include "converter/WrittenReport.h"

#include "console/cli/base/Messages.h"

namespace converter {

// The parenthesis opened with the destination stays open while clauses are added, so each later
// clause brings its own leading comma and the return closes it.
std::string writtenReport(std::string_view output, const ConversionCounts& counts,
                          OutputForm form) {
    std::string report =
        output == "-" ? "wrote to standard output (" : "wrote " + std::string(output) + " (";
    if (form == OutputForm::Xlsx) {
        // `lines` carries the main count of every form: rows here, records for CSV, lines
        // otherwise.
        report += console::counted(counts.lines, "row", "rows") + " on " +
                  console::counted(counts.worksheets, "worksheet", "worksheets");
    } else if (form == OutputForm::Csv) {
        // A CSV file has a line more than records when it starts with its header.
        report += console::counted(counts.lines, "record", "records");
    } else {
        report += console::counted(counts.lines, "line", "lines");
    }
    // This goes by the form alone, not by `quotes`: a CSV or workbook run must come with `quotes`
    // at 0, or the line would claim both.
    if (form != OutputForm::ImportNumbers) report += ", quotation marks kept as they are";
    if (counts.quotes > 0)
        report += ", " + console::counted(counts.quotes, "quotation mark replaced by an apostrophe",
                                          "quotation marks replaced by apostrophes");
    if (counts.zeroFills > 0)
        report += ", " + console::counted(counts.zeroFills, "field filled with zeros",
                                          "fields filled with zeros");
    if (counts.leftOut > 0)
        report += ", " + console::counted(counts.leftOut, "record left out", "records left out");
    return report + ")";
}

std::string layoutWrittenReport(std::string_view path, int fieldCount) {
    // The parentheses keep the layout words on both outcomes; without them `+` would join them to
    // the named file only.
    return (path == "-" ? std::string("wrote to standard output") : "wrote " + std::string(path)) +
           " (the layout of " + console::counted(fieldCount, "field", "fields") + ")";
}

std::string stoppedReport(std::string_view output, std::int64_t recordsWritten,
                          bool endsWithCtrlZ) {
    // `recordsWritten` counts finished records, so the stop falls on the next: 0 written gives
    // record 1.
    std::string what = "stopped by a signal at record " + std::to_string(recordsWritten + 1) +
                       ": it holds the " + console::counted(recordsWritten, "record", "records") +
                       " before it";
    // `endsWithCtrlZ` tells how a complete output would end, not how this one does.
    if (endsWithCtrlZ) what += ", without the closing Ctrl-Z";
    return console::aboutFile(output, what);
}

}  // namespace converter
