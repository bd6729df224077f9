// Paper geometry: sheet width, carriage positions and line baselines in points.
#include "printout/SheetGeometry.h"

#include <algorithm>

namespace printout {

namespace {
// The type's baseline sits this far below the top of its 1/6-inch line.
constexpr double baselineDrop = 0.75 * lineHeight;
}  // namespace

double sheetWidth(const Printout& printout) {
    // 80 normal characters are 13680 units, or 576 points, so the minimum of 612 applies and the
    // sheet is 684 wide. 132 of them take 950.4 points and give 1022.4.
    return std::max(narrowestPrintable, pointsFromUnits(printout.widestLine)) + 2 * sideMargin;
}

PagePlacement pagePlacement(const Printout& printout, Paper paper) {
    double width = sheetWidth(printout);
    if (paper == Paper::Continuous) return {width, sheetHeight};
    PagePlacement page;
    page.width = paper == Paper::Letter ? letterWidth : a4Width;
    page.height = paper == Paper::Letter ? letterHeight : a4Height;
    double printedWidth = width - 2 * sideMargin;
    // The tighter direction decides. On Letter with a printed width of 612, the width allows 540 /
    // 612 = 0.882 and the height 720 / 792 = 0.909, so 0.882 is used.
    page.scale = std::min((page.width - 2 * paperMargin) / printedWidth,
                          (page.height - 2 * paperMargin) / sheetHeight);
    // Centres the printed part, then steps back by the scaled side margin, because run positions
    // already include that margin.
    page.left = (page.width - page.scale * printedWidth) / 2 - page.scale * sideMargin;
    page.top = (page.height - page.scale * sheetHeight) / 2;
    return page;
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
