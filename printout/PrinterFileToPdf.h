// The whole conversion of one printer file into one PDF file, failing without leaving a
// broken or half-written PDF behind.
#pragma once

#include <string>

#include "printout/Paper.h"

namespace printout {

struct ConversionResult {
    bool ok = false;
    std::string message;  // one line: what was written, or what went wrong
    int pages = 0;
};

// `input` "-" reads standard input.
ConversionResult convertPrinterFile(const std::string& input, const std::string& output,
                                    Paper paper = Paper::Continuous);

}  // namespace printout
