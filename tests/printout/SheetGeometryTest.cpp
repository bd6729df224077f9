// Paper sizes and positions in PDF points.
#include <gtest/gtest.h>

#include <string>

#include "printout/PrinterInterpreter.h"
#include "printout/SheetGeometry.h"

namespace printout {
namespace {

TEST(SheetGeometry, SheetIsAsWideAsTheWidestLineWithMargins) {
    // Narrow text still gets continuous paper of 8.5 inches between the margins.
    EXPECT_DOUBLE_EQ(sheetWidth(interpretPrinterBytes("short\r\n")), 9.5 * 72);
    // 146 condensed characters are 8.54 inches.
    Printout wide = interpretPrinterBytes("\x0f" + std::string(146, '-'));
    EXPECT_DOUBLE_EQ(sheetWidth(wide), 146 / 17.1 * 72 + 72);
    // 132 normal characters are 13.2 inches.
    EXPECT_DOUBLE_EQ(sheetWidth(interpretPrinterBytes(std::string(132, '-'))), 14.2 * 72);
}

TEST(SheetGeometry, CarriageAndLinePositions) {
    Printout printout = interpretPrinterBytes("\r\n\r\n\x0f    cd");
    const TextRun& cd = printout.sheets[0].runs.at(0);
    EXPECT_DOUBLE_EQ(runLeft(cd), 36 + 4 * 72 / 17.1);
    EXPECT_DOUBLE_EQ(characterWidth(cd.pitch), 72 / 17.1);
    EXPECT_DOUBLE_EQ(characterWidth({false, true}), 14.4);
    EXPECT_DOUBLE_EQ(baseline(2) - baseline(1), 12);  // six lines per inch
    EXPECT_LT(baseline(65), sheetHeight);             // the 66th line is still on the sheet
}

}  // namespace
}  // namespace printout
