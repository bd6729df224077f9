// Paper geometry: sheet width, carriage positions and line baselines in points.
#include "printout/SheetGeometry.h"

#include <algorithm>

namespace printout {

namespace {
// The type's baseline sits this far below the top of its 1/6-inch line.
constexpr double baselineDrop = 0.75 * lineHeight;
}  // namespace

double sheetWidth(const Printout& printout) {
    return std::max(narrowestPrintable, pointsFromUnits(printout.widestLine)) + 2 * sideMargin;
}

double pointsFromUnits(std::int64_t units) {
    return static_cast<double>(units) * pointsPerInch / unitsPerInch;
}

double runLeft(const TextRun& run) {
    return sideMargin + pointsFromUnits(run.x);
}

double characterWidth(Pitch pitch) {
    return pointsFromUnits(pitch.charWidth());
}

double baseline(int line) {
    return line * lineHeight + baselineDrop;
}

}  // namespace printout
