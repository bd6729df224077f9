// What GRIDLOG keeps for its whole run: the answers, the listing's name, the batches
// printed so far, the one cell batch and the column names.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "console/values/NumberText.h"
#include "lister/CellBatch.h"
#include "lister/ColumnNames.h"
#include "lister/ListerSettings.h"

namespace lister {

// The status line of the progress screen as it was last written: a cell that changes only
// the cell count then rewrites only the count, the rest of the line standing on the screen
// already.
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

// The dots and the count of the cells stored but not yet written (ProgressScreen's
// HeldProgress), while the collecting loop holds them back.
struct HeldCells {
    static constexpr int kMostDots = 64;
    bool holding = false;
    int dotCount = 0;
    std::array<std::array<std::int16_t, 2>, kMostDots> dots{};  // x and y
    bool countHeld = false;
    char count[console::kNumberItemRoom] = {};  // the count's item and where it goes
    std::size_t countLength = 0;
    int countRow = 1;
    int countColumn = 1;
};

struct GridlogState {
    ListerSettings settings;
    std::string listingName;
    int batchesPrinted = 0;
    CellBatch batch;
    ColumnNames columnNames;
    StatusLine status;
    HeldCells held;
};

}  // namespace lister
