// What a SLICEUP run is asked for on its command line: the form of the output lines, where
// to keep the layout of each conversion, the character set of the input, a layout to start
// from, and the records to convert. Fixed for the run: the steps read it, and what they
// change is in ConverterState. Started without options, the program is as it always was.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "console/encodings/Encoding.h"
#include "converter/LayoutFile.h"
#include "converter/RecordSelection.h"

namespace converter {

enum class OutputForm {
    ImportNumbers,  // the spreadsheet's import format, ending with a Ctrl-Z byte
    Csv,            // RFC 4180 CSV in UTF-8, CR LF line ends, no Ctrl-Z (CsvLine.h)
    Xlsx,           // an Office Open XML workbook of typed cells (WorkbookRows.h)
};

struct SliceupOptions {
    OutputForm outputForm = OutputForm::ImportNumbers;
    // CSV and workbook: text fields keep the blanks around them; a header row first.
    bool keepBlanks = false;
    bool header = true;
    // A host path: when a conversion starts, its layout is written there (LayoutFile.h).
    // Empty: no layout is kept.
    std::string saveLayoutTo;
    // What the bytes of the input stand for: code page 437, a byte a column, unless the
    // command line names another (--encoding).
    console::Encoding encoding;
    // Told, once a file is complete (a converted output, a saved layout), the line that says
    // what was written where (WrittenReport.h), for the command to say when the run is over.
    // None: nobody is told.
    std::function<void(const std::string&)> onWritten;
    // Told, when a signal stops a conversion, the line that says where it stopped and what
    // the output file holds (WrittenReport.h), for the command to say, also in a quiet run.
    std::function<void(const std::string&)> onStopped;
    // A layout read from a file, marked on the template screen whenever a new input file's
    // samples are shown.
    std::optional<LayoutFile> givenLayout;
    // The samples and the conversion take only these records.
    RecordSelection selection;
};

}  // namespace converter
