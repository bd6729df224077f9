// Where the page model lands on paper, in PDF points (72 per inch).
#pragma once

#include "printout/Printout.h"

namespace printout {

constexpr double pointsPerInch = 72;
constexpr double sheetHeight = 11 * pointsPerInch;
constexpr double lineHeight = sheetHeight / linesPerSheet;  // 1/6 inch
constexpr double sideMargin = 0.5 * pointsPerInch;
// Continuous paper is never narrower than the 8.5 inches between its tractor strips.
constexpr double narrowestPrintable = 8.5 * pointsPerInch;

// One width for every sheet of the paper: the widest line of the file, with margins.
double sheetWidth(const Printout& printout);

double pointsFromUnits(std::int64_t units);
double runLeft(const TextRun& run);
double characterWidth(Pitch pitch);
double baseline(int line);

}  // namespace printout
