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
    // Puts the cell's dot on the map and rewrites the status line.
    void showCellStored(CellPlace place);
    void write(console::Console& con) override;

  private:
    // The status line as it was last written: a cell that changes only the cell count then
    // rewrites only the count, the rest of the line standing on the screen already.
    struct StatusLine {
        char text[128] = {};
        std::size_t prefixLength = 0;  // up to and with " cells.."
        long count = -1;               // the cell count the text ends with
        std::size_t length = 0;        // the whole text's
        long page = -1;
        int rowSlot = -1;
        int widestColumn = -1;
        bool onScreen = false;  // false after the screen was drawn afresh
        int countRow = 1;       // where the count's item was written
        int countColumn = 1;
        std::size_t countLength = 0;  // how long it was
        int rowAfter = 1;             // where its line end left the cursor
        int columnAfter = 1;
    };
    // The dots and the count of the cells stored but not yet written.
    struct HeldCells {
        static constexpr int kMostDots = 64;
        int dotCount = 0;
        std::array<std::array<std::int16_t, 2>, kMostDots> dots{};  // x and y
        bool countHeld = false;
        char count[console::kNumberItemRoom] = {};  // the count's item and where it goes
        std::size_t countLength = 0;
        int countRow = 1;
        int countColumn = 1;
    };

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
