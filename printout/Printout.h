// The page model of a printer file: sheets of continuous paper holding positioned text runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "printout/Pitch.h"

namespace printout {

constexpr int linesPerSheet = 66;  // 6 lines per inch on an 11-inch sheet

// Characters printed side by side in one pitch. `text` holds the printer's own bytes (the PC
// character set), never control bytes, and does not end in a blank.
struct TextRun {
    int line = 0;        // 0 is the top line of the sheet
    std::int64_t x = 0;  // carriage position of the first character, in units from the left edge
    Pitch pitch;
    std::string text;

    std::int64_t endX() const {
        return x + pitch.charWidth() * static_cast<std::int64_t>(text.size());
    }
    bool operator==(const TextRun&) const = default;
};

struct Sheet {
    std::vector<TextRun> runs;  // in the order printed; a later run may overprint an earlier
};

struct Printout {
    std::vector<Sheet> sheets;
    std::int64_t widestLine =
        0;  // the farthest the carriage went on any line, blanks included, in units
};

}  // namespace printout
