// Drawing the progress screen and a stored cell's dot and status line.
#include "lister/ProgressScreen.h"

#include <cstring>
#include <string_view>

#include "console/values/NumberText.h"

namespace lister {

void showProgressScreen(console::Console& con, GridlogState& state) {
    con.writeHeld();
    con.clearScreen();
    state.status.onScreen = false;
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

// Appends a text.
char* put(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

}  // namespace

namespace {

// The line up to and with " cells..", for the page, row slot and widest column it shows.
void buildStatusPrefix(StatusLine& status, long page, int rowSlot, int widestColumn) {
    char* end = put(status.text, "Page..");
    end = console::putNumberItem(end, page);
    end = put(end, " Rows..");
    end = console::putNumberItem(end, rowSlot);
    end = put(end, " Cols..");
    end = console::putNumberItem(end, widestColumn);
    end = put(end, " cells..");
    status.prefixLength = static_cast<std::size_t>(end - status.text);
    status.page = page;
    status.rowSlot = rowSlot;
    status.widestColumn = widestColumn;
}

// The items one by one, as they wrap: when the line does not fit behind column 35, each item
// that does not fit on the rest of its row starts the next. Notes where the count begins.
void writeStatusItems(console::Console& con, StatusLine& status, long page, int rowSlot,
                      int widestColumn, long cells) {
    con.writeItem("Page..");
    con.writeNumber(page);
    con.writeItem(" Rows..");
    con.writeNumber(rowSlot);
    con.writeItem(" Cols..");
    con.writeNumber(widestColumn);
    con.writeItem(" cells..");
    status.countRow = con.cursorRow();
    status.countColumn = con.cursorColumn();
    con.writeNumber(cells, console::After::EndLine);
}

}  // namespace

// This runs once per cell, so the line is put together in place, and only the count is
// written again when the rest of the line is what the screen already shows: the items
// before it land where they did the last time, whether or not the line wraps. A line that
// fits behind column 35 is written with a single write, which puts the same characters in
// the same cells as its items. While the collecting loop holds the cells back, a dot and a
// count as long as the one written last (so landing in the same cells) are only noted.
void showCellStored(console::Console& con, GridlogState& state, CellPlace place) {
    HeldCells& held = state.held;
    const int x = 5 * place.columnIndex + 33;
    const int y = 2 * place.rowSlot + 49;
    if (held.holding && held.dotCount < HeldCells::kMostDots && con.graphicsMode()) {
        held.dots[held.dotCount++] = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    } else {
        con.writeHeld();
        con.plotPoint(x, y);
    }

    StatusLine& status = state.status;
    const long page = state.batchesPrinted + 1L;
    const bool prefixShown = status.onScreen && status.page == page &&
                             status.rowSlot == place.rowSlot &&
                             status.widestColumn == state.batch.widestColumn;
    if (!prefixShown) buildStatusPrefix(status, page, place.rowSlot, state.batch.widestColumn);
    char* const count = status.text + status.prefixLength;
    // The count goes up by one from cell to cell: its digits are counted on in place.
    const long cells = state.batch.cellCount;
    if (!prefixShown || status.count + 1 != cells ||
        !console::countOnInPlace(count, status.length - status.prefixLength - 1))
        status.length =
            static_cast<std::size_t>(console::putNumberItem(count, cells) - status.text);
    status.count = cells;
    status.onScreen = true;
    const std::string_view countText(count, status.length - status.prefixLength);

    if (held.holding && prefixShown && countText.size() == status.countLength) {
        // A copy, since the line's text may change before it is written. Byte by byte: its
        // digits were just counted on in place, and a wider read of bytes just written
        // waits until the writes are done.
        for (std::size_t i = 0; i < countText.size(); ++i)
            held.count[i] = countText[i];
        held.countLength = countText.size();
        held.countRow = status.countRow;
        held.countColumn = status.countColumn;
        held.countHeld = true;
        con.moveCursor(status.rowAfter, status.columnAfter);
        con.heldWritingChanged();
        return;
    }
    con.writeHeld();  // what is held goes on the screen first
    if (prefixShown) {
        con.moveCursor(status.countRow, status.countColumn);
        con.writeItem(countText, console::After::EndLine);
    } else if (kStatusColumn + static_cast<int>(status.length) - 1 <= console::kColumns) {
        con.moveCursor(kStatusRow, kStatusColumn);
        con.writeItem(std::string_view(status.text, status.length), console::After::EndLine);
        status.countRow = kStatusRow;
        status.countColumn = kStatusColumn + static_cast<int>(status.prefixLength);
    } else {
        con.moveCursor(kStatusRow, kStatusColumn);
        writeStatusItems(con, status, page, place.rowSlot, state.batch.widestColumn, cells);
    }
    status.countLength = countText.size();
    status.rowAfter = con.cursorRow();
    status.columnAfter = con.cursorColumn();
}

HeldProgress::HeldProgress(console::Console& con, GridlogState& state) : con_(con), state_(state) {
    state_.held.holding = true;
    con_.holdWriting(this);
}

HeldProgress::~HeldProgress() {
    con_.writeHeld();
    con_.holdWriting(nullptr);
    state_.held.holding = false;
}

// The dots in the order of their cells, then the last count where its item goes, written as
// it was; its line end leaves the cursor where the cells left it.
void HeldProgress::write(console::Console& con) {
    HeldCells& held = state_.held;
    // Set straight into the screen but the last, which is plotted and so becomes the
    // drawing position, as plotting each in turn leaves it.
    for (int i = 0; i + 1 < held.dotCount; ++i)
        con.screen().setPoint(held.dots[i][0], held.dots[i][1]);
    if (held.dotCount > 0)
        con.plotPoint(held.dots[held.dotCount - 1][0], held.dots[held.dotCount - 1][1]);
    held.dotCount = 0;
    if (!held.countHeld) return;
    const int row = con.cursorRow();
    const int column = con.cursorColumn();
    con.moveCursor(held.countRow, held.countColumn);
    con.writeItem(std::string_view(held.count, held.countLength), console::After::EndLine);
    con.moveCursor(row, column);
    held.countHeld = false;
}

}  // namespace lister
