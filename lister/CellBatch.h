// The cells of one batch (a band of consecutive worksheet rows): a grid of row slots by
// column indexes holding cell numbers, the cells' texts, and each column's widest text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lister/CellItem.h"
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
    CellBatch() : cellTexts(kCellLimit + 2) {}

    CellPlace storeCell(const CellItem& cell);
    CellPlace storeCell(const CellView& cell);
    // True once the batch holds one row more than a page takes, or more than kCellLimit.
    bool breakDue(int rowsPerPage) const;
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
    std::vector<std::string> cellTexts;  // by cell number 1..kCellLimit + 1
    int cellCount = 0;
    std::array<int, kLastColumn + 1> columnWidths{};
    int widestColumn = 0;  // the highest column index stored in the whole run

  private:
    int findRow(std::string_view label) const;

    struct LastStored {
        CellPlace place;
        bool openedRow = false;
        bool present = false;
    } last_;
};

}  // namespace lister
