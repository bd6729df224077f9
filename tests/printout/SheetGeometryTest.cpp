// Paper sizes and positions in PDF points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// On cut paper the sheet's printed area, 11 inches high and as wide as its lines (8.5 inches
// at least, so wider for its height than either paper), is scaled to touch the side margins
// and centred; continuous paper is the sheet.
TEST(SheetGeometry, SheetsScaledOntoCutPaper) {
    struct Case {
        const char* what;
        std::string bytes;
        Paper paper;
        double width, height;
    };
    const std::vector<Case> cases = {
        {"narrow text on letter", "short\r\n", Paper::Letter, 612, 792},
        {"narrow text on A4", "short\r\n", Paper::A4, 595.2756, 841.8898},
        {"132 normal characters on letter", std::string(132, '-'), Paper::Letter, 612, 792},
    };
    for (const Case& c : cases) {
        Printout printout = interpretPrinterBytes(c.bytes);
        PagePlacement page = pagePlacement(printout, c.paper);
        EXPECT_NEAR(page.width, c.width, 0.001) << c.what;
        EXPECT_NEAR(page.height, c.height, 0.001) << c.what;
        double left = page.left + page.scale * sideMargin;
        double right = page.left + page.scale * (sheetWidth(printout) - sideMargin);
        double top = page.top, bottom = page.top + page.scale * sheetHeight;
        EXPECT_NEAR(left + right, page.width, 1e-9) << c.what;  // centred
        EXPECT_NEAR(top + bottom, page.height, 1e-9) << c.what;
        EXPECT_GE(left, paperMargin - 1e-9) << c.what;
        EXPECT_GE(top, paperMargin - 1e-9) << c.what;
        EXPECT_NEAR(left, paperMargin, 1e-9) << c.what;
        EXPECT_LT(page.scale, 1) << c.what;
    }
    Printout wide = interpretPrinterBytes(std::string(132, '-'));
    PagePlacement continuous = pagePlacement(wide, Paper::Continuous);
    EXPECT_EQ(continuous.width, sheetWidth(wide));
    EXPECT_EQ(continuous.height, sheetHeight);
    EXPECT_EQ(continuous.scale, 1);
    EXPECT_EQ(continuous.left, 0);
    EXPECT_EQ(continuous.top, 0);
}

}  // namespace
}  // namespace printout
