// Draws printed sheets as the pages of a PDF document.
#pragma once

#include <string>

#include "printout/Paper.h"
#include "printout/PrinterFont.h"
#include "printout/Printout.h"

namespace printout {

struct PdfDocument {
    std::string title;  // UTF-8; none when empty
    Paper paper = Paper::Continuous;
};

// Writes the document to the open file descriptor `fd`, one page per sheet, in the printer's
// font stretched to each run's pitch. Throws std::runtime_error, saying why, when a write or
// cairo fails.
void writePdf(const Printout& printout, int fd, const PrinterFont& font,
              const PdfDocument& document);

}  // namespace printout
