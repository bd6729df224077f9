// Printing one batch as documentation pages: the worksheet columns are cut into slices of
// columnsPerSlice columns, and every slice is one page.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "console/printer/Printer.h"
#include "lister/CellBatch.h"
#include "lister/ColumnNames.h"
#include "lister/ListerSettings.h"

namespace lister {

// Where the pages go, the date their headers show, and what happens after each page (the
// program polls the keyboard there and may end the run).
struct PageTarget {
    console::Printer& printer;
    std::string date;  // MM-DD-YYYY
    std::function<void()> pagePrinted;
};

int columnsPerSlice(const ListerSettings& settings);
int sliceCount(int widestColumn, int columnsPerSlice);

// Prints every slice of the batch. The widths of the columns whose headings are printed
// become 0 and the printed cells are used up (their grid positions become empty).
void printBatch(CellBatch& batch, const ListerSettings& settings, int batchNumber,
                std::string_view listingName, const ColumnNames& columnNames,
                const PageTarget& target);

}  // namespace lister
