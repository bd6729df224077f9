// The line a finished conversion says on standard error once the run is over: what it
// wrote, and where; or, for one a signal stopped, where it stopped and what it left.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "converter/SliceupOptions.h"

namespace converter {

struct ConversionCounts {
    std::int64_t lines = 0;
    std::int64_t quotes = 0;
    std::int64_t zeroFills = 0;
    // Read as code page 437 with no encoding named, the input's first 64 KiB held UTF-8
    // letters: the run suggests --encoding utf-8.
    bool looksLikeUtf8 = false;
    int worksheets = 0;        // of a workbook
    std::int64_t leftOut = 0;  // records --where left out
};

// "wrote B/IRMA.PRN (20 lines, 8 quotation marks replaced by apostrophes, 5 fields filled
// with zeros)", each word in the singular for a count of 1. A count of quotes or zeros that
// is 0 is left out, as the report screen leaves its line out; so is a count of records left
// out. "-" is standard output. CSV and workbooks replace no quote, and say they keep them;
// CSV counts records, since its header makes a line more; a workbook counts rows on its
// worksheets ("wrote big.xlsx (2000000 rows on 2 worksheets, ...)").
std::string writtenReport(std::string_view output, const ConversionCounts& counts,
                          OutputForm form = OutputForm::ImportNumbers);

// "wrote layout.csv (the layout of 4 fields)": a layout saved when a conversion started, or
// guessed.
std::string layoutWrittenReport(std::string_view path, int fieldCount);

// "B/OUT.PRN: stopped by a signal at record 4: it holds the 3 records before it, without the
// closing Ctrl-Z" (a CSV output has none to miss): a conversion a signal ended.
std::string stoppedReport(std::string_view output, std::int64_t recordsWritten, bool endsWithCtrlZ);

}  // namespace converter
