// The progress display while a batch is collected: the listing's name, the rows the batch
// covers, a framed dot map with one dot per stored cell, and a status line.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "console/Console.h"
#include "console/HeldWriting.h"
#include "console/screen/ScreenGeometry.h"
#include "console/values/NumberText.h"
#include "lister/CellBatch.h"
#include "lister/GridlogState.h"

namespace lister {

// Where the status line starts, with "Page..": a run without the screens shows the rest of
// this row as its progress.
inline constexpr console::ScreenPos kStatusPlace{1, 35};

// The progress display of one listing. A cell is stored once per listing line, so the
// display keeps what lets it write one fast: the status line as it was last written, and the
// dots and the count held back while it lives (the collecting loop), written when the
// screen can be seen, as writing them for every cell leaves them. What it holds is written
// when it goes, also when a failure ends the loop.
class HeldProgress final : public console::HeldWriting {
  public:
    HeldProgress(console::Console& con, const GridlogState& state) : con_(con), state_(state) {}

    // Draws the screen for the batch about to be collected.
    void showProgressScreen();
    // Puts the cell's dot on the map and rewrites the status line. Once per cell: inline,
    // and what a cell of the row and the count width shown last changes is only held.
    void showCellStored(CellPlace place) {
        const int x = 5 * place.columnIndex + 33;
        const int y = 2 * place.rowSlot + 49;
        if (con_.graphicsMode()) {
            // Straight into the screen, which nobody sees before what is held is written.
            con_.screen().setPoint(x, y);
            held_.lastDot = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
            held_.dotHeld = true;
        } else {
            hold_.writeHeld();
            con_.plotPoint(x, y);
        }
        const StatusLine& status = status_;
        const long cells = state_.batch.cellCount;
        if (status.onScreen && status.rowSlot == place.rowSlot &&
            status.widestColumn == state_.batch.widestColumn &&
            status.page == state_.batchesPrinted + 1L && cells >= status.countFrom &&
            cells < status.countBelow) {
            // Only the count changes, and it lands in the cells of the count shown last.
            held_.count = cells;
            held_.countHeld = true;
            if (con_.cursorRow() != status.rowAfter || con_.cursorColumn() != status.columnAfter)
                con_.moveCursor(status.rowAfter, status.columnAfter);
            hold_.heldChanged();
            return;
        }
        showStatusLine(place.rowSlot, cells);
    }
    void write(console::Console& con) override;

  private:
    // The status line as it was last written: a cell that changes only the cell count then
    // rewrites only the count, the rest of the line standing on the screen already.
    struct StatusLine {
        char text[128] = {};
        std::size_t prefixLength = 0;  // up to and with " cells.."
        std::size_t length = 0;        // the whole text's
        long page = -1;
        int rowSlot = -1;
        int widestColumn = -1;
        bool onScreen = false;  // false after the screen was drawn afresh
        int countRow = 1;       // where the count's item was written
        int countColumn = 1;
        std::size_t countLength = 0;  // how long it was
        long countFrom = 0;           // the counts whose items are as long: countFrom..
        long countBelow = 0;          // ..countBelow - 1
        int rowAfter = 1;             // where its line end left the cursor
        int columnAfter = 1;
    };
    // What the cells stored since the last writing changed and is not yet written: the
    // last dot (already in the screen, but not yet the drawing position) and the count.
    struct HeldCells {
        bool dotHeld = false;
        std::array<std::int16_t, 2> lastDot{};  // x and y
        bool countHeld = false;
        long count = 0;
    };

    void showStatusLine(int rowSlot, long cells);
    void buildStatusPrefix(long page, int rowSlot, int widestColumn);
    void writeStatusItems(long page, int rowSlot, int widestColumn, long cells);

    console::Console& con_;
    const GridlogState& state_;
    StatusLine status_;
    HeldCells held_;
    // Last, so that it goes first and writes what is held while the rest still stands.
    console::WritingHold hold_{con_, *this};
};

}  // namespace lister
