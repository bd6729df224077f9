// Storing cells in the batch, the break rule, and setting the last cell aside.
#include "lister/CellBatch.h"

#include <stdexcept>

#include "console/screen/ShortRuns.h"

namespace lister {

// Row labels are a few characters: they are compared in place, as a call would cost more.
int CellBatch::rowOf(std::string_view label, bool& opened) {
    for (int slot = 1; slot <= rowCount; ++slot)
        if (console::sameShort(rowLabels[slot], label)) return slot;
    if (rowCount == kRowSlots) throw std::length_error("every row slot of the batch is taken");
    opened = true;
    rowLabels[++rowCount] = label;
    return rowCount;
}

void CellBatch::throwBatchFull() {
    throw std::length_error("the batch holds its most cells");
}

CellPlace CellBatch::storeCell(const CellItem& cell) {
    return storeCell(CellView{cell.columnLetters, cell.rowLabel, cell.cellText});
}

void CellBatch::setAsideLast() {
    if (!last_.present) return;
    cellGrid[last_.place.rowSlot][last_.place.columnIndex] = 0;
    if (last_.openedRow) --rowCount;  // the row it opened is always the last one
    last_.present = false;
}

// The texts keep their memory for the next batch; only the counts say they are gone. Cells
// are stored in the rows 1..rowCount only (a cell set aside is taken out of the grid).
void CellBatch::clear() {
    for (int slot = 1; slot <= rowCount; ++slot)
        cellGrid[slot].fill(0);
    rowCount = 0;
    cellCount = 0;
    cellTexts.clear();
    last_ = {};
}

}  // namespace lister
