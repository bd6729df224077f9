// SLICEUP without the screens: a layout file, an input and an output named on the command
// line, converted by the same record loop and line builders as the interactive run; and the
// guess of a layout from the records of an input.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/Console.h"
#include "console/encodings/Encoding.h"
#include "converter/LayoutFile.h"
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
    std::int64_t skip = 0;           // lines left out at the start (--skip)
    std::vector<std::string> where;  // NAME=TEXT, on the columns the layout file names
};

// The layout in a host file ("-" for standard input). A failure drops every file and raises
// a std::runtime_error that names the file, and the line that does not fit.
LayoutFile readLayoutFrom(console::Console& con, const std::string& path);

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

// What a layout guess is asked for: the input, where to write the layout ("-" for standard
// output; a file is replaced whole, once the guess is done), the lines to leave out at the
// start, and the input's character set (none named: code page 437, and a file that looks
// like UTF-8 is told so).
struct LayoutGuessRun {
    std::string input;
    std::string output = "-";
    std::int64_t skip = 0;
    std::optional<console::Encoding> encoding;
};

// What the guess found worth saying, one sentence each, and the fields it wrote.
struct LayoutGuessed {
    std::vector<std::string> notes;
    int fieldCount = 0;
};

// Guesses the layout of every record of the input and writes it in the layout file's form.
// A failure drops the output and raises a std::runtime_error that names the file.
LayoutGuessed guessLayoutOf(console::Console& con, const LayoutGuessRun& run);

}  // namespace converter
