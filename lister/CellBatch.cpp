// Storing cells in the batch, the break rule, and setting the last cell aside.
#include "lister/CellBatch.h"

#include <stdexcept>

#include "console/screen/ShortRuns.h"

namespace lister {

// Listings go row by row, so the slot of the cell stored last is tried before the search.
// Row labels are a few characters: they are compared in place, as a call would cost more.
int CellBatch::findRow(std::string_view label) const {
    const int recent = last_.place.rowSlot;
    if (recent >= 1 && recent <= rowCount && console::sameShort(rowLabels[recent], label))
        return recent;
    for (int slot = 1; slot <= rowCount; ++slot)
        if (console::sameShort(rowLabels[slot], label)) return slot;
    return 0;
}

CellPlace CellBatch::storeCell(const CellItem& cell) {
    return storeCell(CellView{cell.columnLetters, cell.rowLabel, cell.cellText});
}

CellPlace CellBatch::storeCell(const CellView& cell) {
    int slot = findRow(cell.rowLabel);
    const bool openedRow = slot == 0;
    if (openedRow) {
        if (rowCount == kRowSlots) throw std::length_error("every row slot of the batch is taken");
        slot = ++rowCount;
        rowLabels[slot] = cell.rowLabel;
    }
    if (cellCount > kCellLimit) throw std::length_error("the batch holds its most cells");
    const int column = columnIndexOf(cell.columnLetters);
    if (column > widestColumn) widestColumn = column;

    ++cellCount;
    cellGrid[slot][column] = static_cast<std::int16_t>(cellCount);
    std::string& text = cellTexts[cellCount];
    text.clear();  // then appended: cheaper than a general assign, once per cell
    text.append(cell.cellText);
    const int length = static_cast<int>(cell.cellText.size());
    if (length > columnWidths[column]) columnWidths[column] = length;

    // The place is returned as made, not read back from last_: reading it back right after
    // storing its halves stalls the processor on every cell.
    const CellPlace place{slot, column};
    last_ = {place, openedRow, true};
    return place;
}

bool CellBatch::breakDue(int rowsPerPage) const {
    return rowCount > rowsPerPage || cellCount > kCellLimit;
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
    last_ = {};
}

}  // namespace lister
