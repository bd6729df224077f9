// The progress display while a batch is collected: the listing's name, the rows the batch
// covers, a framed dot map with one dot per stored cell, and a status line.
#pragma once

#include "console/Console.h"
#include "lister/CellBatch.h"
#include "lister/GridlogState.h"

namespace lister {

void showProgressScreen(console::Console& con, GridlogState& state);
void showCellStored(console::Console& con, GridlogState& state, CellPlace place);

}  // namespace lister
