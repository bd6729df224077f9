// Drawing the progress screen and a stored cell's dot and status line.
#include "lister/ProgressScreen.h"

#include <charconv>
#include <cstring>
#include <string_view>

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

// Appends a text, or a number as a print item: sign character, digits, one blank.
char* put(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}
char* putNumberItem(char* out, long value) {
    *out++ = value < 0 ? '-' : ' ';
    out = std::to_chars(out, out + 20, value < 0 ? -value : value).ptr;
    *out++ = ' ';
    return out;
}

}  // namespace

// This runs once per cell, so the line is put together in place. Its items are written one
// by one only when the whole line does not fit behind column 35, since then they wrap one
// by one as items do; otherwise a single write puts the same characters in the same cells.
void showCellStored(console::Console& con, const GridlogState& state, CellPlace place) {
    con.plotPoint(5 * place.columnIndex + 33, 2 * place.rowSlot + 49);
    con.moveCursor(kStatusRow, kStatusColumn);

    char line[128];
    char* end = put(line, "Page..");
    end = putNumberItem(end, state.batchesPrinted + 1L);
    end = put(end, " Rows..");
    end = putNumberItem(end, place.rowSlot);
    end = put(end, " Cols..");
    end = putNumberItem(end, state.batch.widestColumn);
    end = put(end, " cells..");
    end = putNumberItem(end, state.batch.cellCount);
    const std::string_view text(line, static_cast<std::size_t>(end - line));

    if (kStatusColumn + static_cast<int>(text.size()) - 1 <= console::kColumns) {
        con.writeItem(text, console::After::EndLine);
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
