// Drawing the progress screen and a stored cell's dot and status line.
#include "lister/ProgressScreen.h"

#include "console/NumberText.h"

namespace lister {

void showProgressScreen(console::Console& con, const GridlogState& state) {
    con.clearScreen();
    // Ending the line on row 25 scrolls the (empty) rows 1 to 24 and leaves row 25 as it is.
    con.moveCursor(25, 5);
    con.writeItem("Press [esc] to terminate run", console::After::EndLine);
    con.moveCursor(1, 1);
    con.writeItem("Documentation of " + state.listingName, console::After::EndLine);

    // The rows of a full batch; a batch cut by the cell limit does not change them.
    const long first = static_cast<long>(state.batchesPrinted) * state.settings.rowsPerPage;
    con.moveCursor(5, 5);
    con.writeItem("cells present for rows");
    con.writeNumber(first + 1);
    con.writeItem(" to");
    con.writeNumber(first + state.settings.rowsPerPage);
    con.endLine();

    con.plotPoint(33, 49);
    con.drawPath("r530d110l530u110");
}

namespace {

constexpr int kStatusRow = 1;
constexpr int kStatusColumn = 35;

void appendNumberItem(std::string& line, long value) {
    line += console::numberText(value);
    line += ' ';
}

}  // namespace

// Every item of the status line is written on its own only when the whole line does not
// fit behind column 35: then the items wrap one by one as items do. Otherwise one write
// puts the same characters in the same cells, which matters at one status line per cell.
void showCellStored(console::Console& con, const GridlogState& state, CellPlace place) {
    con.plotPoint(5 * place.columnIndex + 33, 2 * place.rowSlot + 49);
    con.moveCursor(kStatusRow, kStatusColumn);

    static std::string line;  // kept between calls: no allocation per cell
    line.assign("Page..");
    appendNumberItem(line, state.batchesPrinted + 1L);
    line += " Rows..";
    appendNumberItem(line, place.rowSlot);
    line += " Cols..";
    appendNumberItem(line, state.batch.widestColumn);
    line += " cells..";
    appendNumberItem(line, state.batch.cellCount);

    if (kStatusColumn + static_cast<int>(line.size()) - 1 <= console::kColumns) {
        con.writeItem(line, console::After::EndLine);
        return;
    }
    con.writeItem("Page..");
    con.writeNumber(state.batchesPrinted + 1L);
    con.writeItem(" Rows..");
    con.writeNumber(place.rowSlot);
    con.writeItem(" Cols..");
    con.writeNumber(state.batch.widestColumn);
    con.writeItem(" cells..");
    con.writeNumber(state.batch.cellCount, console::After::EndLine);
}

}  // namespace lister
