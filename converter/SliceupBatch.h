// SLICEUP without the screens: a layout file, an input and an output named on the command
// line, converted by the same record loop and line builders as the interactive run.
#pragma once

#include <optional>
#include <string>

#include "console/Console.h"
#include "converter/SliceupOptions.h"
#include "converter/WrittenReport.h"

namespace converter {

struct BatchConversion {
    std::string layoutFile;  // host paths; "-" is standard input or output
    std::string input;
    std::string output;
    OutputForm outputForm = OutputForm::ImportNumbers;
    bool numbered = false;  // numbering, whatever the layout file says
    // The input's character set; none named: code page 437, and a file that looks like
    // UTF-8 is told so.
    std::optional<console::Encoding> encoding;
    // CSV and workbook: text fields keep their blanks; a header row first.
    bool keepBlanks = false;
    bool header = true;
};

// Converts the input into the output; the output takes its place only when complete
// (standard output is written as it goes). Any failure drops the output and raises a
// std::runtime_error whose message names the file and says what went wrong.
ConversionCounts convertWithLayout(console::Console& con, const BatchConversion& batch);

// The file that a failure of the record loop is reported against: the output when the
// failure concerns the output file (writing or closing it), otherwise the input (reading
// it, or a number in one of its records). Told by the file the failure names, never by the
// words that describe it.
enum class FailedFile { Input, Output };
FailedFile failedFile(const console::ConsoleError& error);

}  // namespace converter
