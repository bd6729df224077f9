// The cells of one batch (a band of consecutive worksheet rows): a grid of row slots by
// column indexes holding cell numbers, the cells' texts, and each column's widest text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen/ShortRuns.h"
#include "lister/CellItem.h"
#include "lister/CellTexts.h"
#include "lister/ColumnNames.h"

namespace lister {

inline constexpr int kRowSlots = 60;
// A batch breaks once it holds more cells than this: the cell over the limit, the most a
// batch ever holds, is set aside for the next batch.
inline constexpr int kCellLimit = 1000;

struct CellPlace {
    int rowSlot = 0;      // 1..60
    int columnIndex = 0;  // 0..104; 0 when the letters name no column
    friend bool operator==(const CellPlace&, const CellPlace&) = default;
};

struct CellBatch {
    CellPlace storeCell(const CellItem& cell);
    // Once per cell of the listing, inline: listings go row by row, so the row of the cell
    // stored last is tried before the search.
    CellPlace storeCell(const CellView& cell) {
        int slot = last_.place.rowSlot;
        bool openedRow = false;
        if (slot < 1 || slot > rowCount || !console::sameShort(rowLabels[slot], cell.rowLabel))
            slot = rowOf(cell.rowLabel, openedRow);
        if (cellCount > kCellLimit) throwBatchFull();
        const int column = columnIndexOf(cell.columnLetters);
        if (column > widestColumn) widestColumn = column;

        ++cellCount;
        cellGrid[slot][column] = static_cast<std::int16_t>(cellCount);
        cellTexts.store(cellCount, cell.cellText);
        const int length = static_cast<int>(cell.cellText.size());
        if (length > columnWidths[column]) columnWidths[column] = length;

        // The place is returned as made, not read back from last_: reading it back right
        // after storing its halves stalls the processor on every cell.
        const CellPlace place{slot, column};
        last_ = {place, openedRow, true};
        return place;
    }
    // True once the batch holds one row more than a page takes, or more than kCellLimit.
    bool breakDue(int rowsPerPage) const {
        return rowCount > rowsPerPage || cellCount > kCellLimit;
    }
    // Takes the cell stored last out of the coming printing; it stays counted.
    void setAsideLast();
    // Empties the batch; the column widths and widestColumn stay as they are.
    void clear();

    // The cell number at a grid position, 0 when it is empty (always for indexes above 104).
    int cellAt(int rowSlot, int columnIndex) const {
        if (columnIndex < 0 || columnIndex > kLastColumn) return 0;
        return cellGrid[rowSlot][columnIndex];
    }
    int columnWidth(int columnIndex) const {
        if (columnIndex < 0 || columnIndex > kLastColumn) return 0;
        return columnWidths[columnIndex];
    }

    std::array<std::string, kRowSlots + 1> rowLabels;  // slots 1..60
    int rowCount = 0;
    std::array<std::array<std::int16_t, kLastColumn + 1>, kRowSlots + 1> cellGrid{};
    CellTexts cellTexts{kCellLimit + 1};  // by cell number 1..kCellLimit + 1
    int cellCount = 0;
    std::array<int, kLastColumn + 1> columnWidths{};
    int widestColumn = 0;  // the highest column index stored in the whole run

  private:
    // The slot of a label, a new one when the batch has none yet (`opened` is then set).
    int rowOf(std::string_view label, bool& opened);
    [[noreturn]] static void throwBatchFull();

    struct LastStored {
        CellPlace place;
        bool openedRow = false;
        bool present = false;
    } last_;
};

}  // namespace lister
