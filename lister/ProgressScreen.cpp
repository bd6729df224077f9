// Drawing the progress screen and a stored cell's dot and status line.
#include "lister/ProgressScreen.h"

#include <cstring>
#include <string_view>

#include "console/values/NumberText.h"

namespace lister {

void HeldProgress::showProgressScreen() {
    hold_.writeHeld();
    con_.clearScreen();
    status_.onScreen = false;
    // Ending the line on row 25 scrolls the (empty) rows 1 to 24 and leaves row 25 as it is.
    con_.moveCursor(25, 5);
    con_.writeItem("Press [esc] to terminate run", console::After::EndLine);
    con_.moveCursor(1, 1);
    con_.writeItem("Documentation of " + state_.listingName, console::After::EndLine);

    // The rows of a full batch; a batch cut by the cell limit does not change them.
    const long first = static_cast<long>(state_.batchesPrinted) * state_.settings.rowsPerPage;
    con_.moveCursor(5, 5);
    con_.writeItem("cells present for rows");
    con_.writeNumber(first + 1);
    con_.writeItem(" to");
    con_.writeNumber(first + state_.settings.rowsPerPage);
    con_.endLine();

    con_.plotPoint(33, 49);
    con_.drawPath("r530d110l530u110");
}

namespace {

// Appends a text.
char* put(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

}  // namespace

// The line up to and with " cells..", for the page, row slot and widest column it shows.
void HeldProgress::buildStatusPrefix(long page, int rowSlot, int widestColumn) {
    char* end = put(status_.text, "Page..");
    end = console::putNumberItem(end, page);
    end = put(end, " Rows..");
    end = console::putNumberItem(end, rowSlot);
    end = put(end, " Cols..");
    end = console::putNumberItem(end, widestColumn);
    end = put(end, " cells..");
    status_.prefixLength = static_cast<std::size_t>(end - status_.text);
    status_.page = page;
    status_.rowSlot = rowSlot;
    status_.widestColumn = widestColumn;
}

// The items one by one, as they wrap: when the line does not fit behind column 35, each item
// that does not fit on the rest of its row starts the next. Notes where the count begins.
void HeldProgress::writeStatusItems(long page, int rowSlot, int widestColumn, long cells) {
    con_.writeItem("Page..");
    con_.writeNumber(page);
    con_.writeItem(" Rows..");
    con_.writeNumber(rowSlot);
    con_.writeItem(" Cols..");
    con_.writeNumber(widestColumn);
    con_.writeItem(" cells..");
    status_.countRow = con_.cursorRow();
    status_.countColumn = con_.cursorColumn();
    con_.writeNumber(cells, console::After::EndLine);
}

namespace {

// The first count whose item is longer than the item of `count` (a positive count).
long firstLongerCount(long count) {
    long below = 10;
    while (below <= count)
        below *= 10;
    return below;
}

}  // namespace

// The line is put together in place, and only the count is written again when the rest of
// the line is what the screen already shows: the items before it land where they did the
// last time, whether or not the line wraps. A line that fits behind column 35 is written
// with a single write, which puts the same characters in the same cells as its items.
void HeldProgress::showStatusLine(int rowSlot, long cells) {
    hold_.writeHeld();  // what is held goes on the screen first
    StatusLine& status = status_;
    const long page = state_.batchesPrinted + 1L;
    const bool prefixShown = status.onScreen && status.page == page && status.rowSlot == rowSlot &&
                             status.widestColumn == state_.batch.widestColumn;
    if (!prefixShown) buildStatusPrefix(page, rowSlot, state_.batch.widestColumn);
    char* const count = status.text + status.prefixLength;
    status.length = static_cast<std::size_t>(console::putNumberItem(count, cells) - status.text);
    status.onScreen = true;
    const std::string_view countText(count, status.length - status.prefixLength);
    if (prefixShown) {
        con_.moveCursor(status.countRow, status.countColumn);
        con_.writeItem(countText, console::After::EndLine);
    } else if (kStatusPlace.column + static_cast<int>(status.length) - 1 <= console::kColumns) {
        con_.moveCursor(kStatusPlace.row, kStatusPlace.column);
        con_.writeItem(std::string_view(status.text, status.length), console::After::EndLine);
        status.countRow = kStatusPlace.row;
        status.countColumn = kStatusPlace.column + static_cast<int>(status.prefixLength);
    } else {
        con_.moveCursor(kStatusPlace.row, kStatusPlace.column);
        writeStatusItems(page, rowSlot, state_.batch.widestColumn, cells);
    }
    status.countLength = countText.size();
    status.countFrom = cells > 0 ? firstLongerCount(cells) / 10 : cells;
    status.countBelow = cells > 0 ? firstLongerCount(cells) : cells;
    status.rowAfter = con_.cursorRow();
    status.columnAfter = con_.cursorColumn();
}

// The last dot is plotted again, which makes it the drawing position as plotting each in
// turn leaves it, then the last count is written where its item goes; the console puts the
// cursor back where the cells left it.
void HeldProgress::write(console::Console& con) {
    HeldCells& held = held_;
    if (held.dotHeld) {
        con.plotPoint(held.lastDot[0], held.lastDot[1]);
        held.dotHeld = false;
    }
    if (!held.countHeld) return;
    char text[console::kNumberItemRoom];
    const auto length = static_cast<std::size_t>(console::putNumberItem(text, held.count) - text);
    con.moveCursor(status_.countRow, status_.countColumn);
    con.writeItem(std::string_view(text, length), console::After::EndLine);
    held.countHeld = false;
}

}  // namespace lister
