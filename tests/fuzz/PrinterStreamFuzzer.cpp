// lptpdf's printer-stream interpreter on any bytes: every character that leaves ink lands
// where a plain carriage-and-paper model puts it, in the order printed; runs hold only
// printable characters and neither start nor end with a blank; and the checks and the
// geometry of the pages take any result.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "printout/PrinterFileCheck.h"
#include "printout/PrinterInterpreter.h"
#include "printout/SheetGeometry.h"
#include "tests/fuzz/FuzzCheck.h"

using namespace printout;
using fuzzing::require;

namespace {

struct Mark {
    std::size_t sheet;
    int line;
    std::int64_t x;
    Pitch pitch;
    char character;
    bool operator==(const Mark&) const = default;
};

struct Model {
    std::vector<Mark> marks;
    std::size_t sheets = 0;  // up to the last that has a mark
    std::int64_t widest = 0;
};

// The printer a byte at a time: CR back to the left, LF one line down (66 to a sheet), FF to
// the next sheet unless at the top of an empty one, 14 and 20 expanded print on and off (LF
// and FF end it too), 15 and 18 condensed print on and off; other bytes below 32 and 127 do
// nothing; the rest print, blanks leaving no mark.
FUZZ_REFERENCE Model referenceModel(std::string_view bytes) {
    Model model;
    std::size_t sheet = 0;
    int line = 0;
    std::int64_t x = 0;
    Pitch pitch;
    bool inked = false;
    auto nextSheet = [&] {
        ++sheet;
        line = 0;
        inked = false;
    };
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        switch (byte) {
            case 13:
                x = 0;
                break;
            case 10:
                pitch.expanded = false;
                if (++line == linesPerSheet) nextSheet();
                break;
            case 12:
                pitch.expanded = false;
                x = 0;
                if (line != 0 || inked) nextSheet();
                break;
            case 14:
                pitch.expanded = true;
                break;
            case 20:
                pitch.expanded = false;
                break;
            case 15:
                pitch.condensed = true;
                break;
            case 18:
                pitch.condensed = false;
                break;
            default:
                if (byte < 32 || byte == 127) break;
                if (byte != ' ') {
                    model.marks.push_back({sheet, line, x, pitch, c});
                    model.sheets = sheet + 1;
                    inked = true;
                }
                x += pitch.charWidth();
                model.widest = std::max(model.widest, x);
        }
    }
    return model;
}

// The marks of the runs, in the order of the runs.
std::vector<Mark> marksOf(const Printout& printout) {
    std::vector<Mark> marks;
    for (std::size_t s = 0; s < printout.sheets.size(); ++s) {
        for (const TextRun& run : printout.sheets[s].runs) {
            require(!run.text.empty() && run.text.front() != ' ' && run.text.back() != ' ',
                    "a run starts and ends with ink");
            require(run.line >= 0 && run.line < linesPerSheet && run.x >= 0,
                    "a run stands on the sheet");
            require(run.endX() <= printout.widestLine, "no run beyond the widest line");
            for (std::size_t i = 0; i < run.text.size(); ++i) {
                const auto byte = static_cast<unsigned char>(run.text[i]);
                require(byte >= 32 && byte != 127, "a run holds no control byte");
                if (byte != ' ')
                    marks.push_back({s, run.line,
                                     run.x + run.pitch.charWidth() * static_cast<std::int64_t>(i),
                                     run.pitch, run.text[i]});
            }
            require(std::isfinite(runLeft(run)) && std::isfinite(baseline(run.line)),
                    "a run has its place on the page");
        }
    }
    return marks;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Printout printout = interpretPrinterBytes(bytes);
    const Model expected = referenceModel(bytes);
    require(printout.sheets.size() == expected.sheets, "the sheets up to the last with ink");
    require(printout.widestLine == expected.widest, "the widest line is where the head went");
    // Marks of overprinted runs are compared in the order the runs were printed.
    require(marksOf(printout) == expected.marks, "every character lands where the model puts it");
    (void)whyNotPrinterOutput(bytes);
    const bool printable = !whyNotPrintable(printout, bytes).has_value();
    require(!printable || std::isfinite(sheetWidth(printout)), "a printable file has a width");
    return 0;
}
