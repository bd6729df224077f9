// Where the page model lands on paper, in PDF points (72 per inch).
#pragma once

#include "printout/Paper.h"
#include "printout/Printout.h"

namespace printout {

constexpr double pointsPerInch = 72;
constexpr double sheetHeight = 11 * pointsPerInch;
constexpr double lineHeight = sheetHeight / linesPerSheet;  // 1/6 inch
constexpr double sideMargin = 0.5 * pointsPerInch;
// Continuous paper is never narrower than the 8.5 inches between its tractor strips.
constexpr double narrowestPrintable = 8.5 * pointsPerInch;

// Cut paper keeps this much blank on every side of the scaled sheet.
constexpr double paperMargin = 0.5 * pointsPerInch;
constexpr double letterWidth = 8.5 * pointsPerInch, letterHeight = 11 * pointsPerInch;
constexpr double a4Width = 210 / 25.4 * pointsPerInch, a4Height = 297 / 25.4 * pointsPerInch;

// One width for every sheet of the paper: the widest line of the file, with margins.
double sheetWidth(const Printout& printout);

// A PDF page and where a sheet lies on it: a point (x, y) of the sheet is drawn at
// (left + scale * x, top + scale * y).
struct PagePlacement {
    double width = 0, height = 0;
    double scale = 1, left = 0, top = 0;
};

// Continuous paper: the page is the sheet. Cut paper: the sheet's printed width (without its
// side margins) by its 11 inches is scaled, the same for every sheet, to fit within the
// paper's margins, and centred.
PagePlacement pagePlacement(const Printout& printout, Paper paper);

double pointsFromUnits(std::int64_t units);
double runLeft(const TextRun& run);
double characterWidth(Pitch pitch);
double baseline(int line);

}  // namespace printout
