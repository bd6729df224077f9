// What GRIDLOG keeps for its whole run: the answers, the listing's name, the batches and
// pages printed so far, the one cell batch and the column names.
#pragma once

#include <string>

#include "lister/CellBatch.h"
#include "lister/ColumnNames.h"
#include "lister/ListerSettings.h"

namespace lister {

struct GridlogState {
    ListerSettings settings;
    std::string listingName;
    int batchesPrinted = 0;
    int pagesPrinted = 0;  // for the line that says, after the run, where they went
    CellBatch batch;
    ColumnNames columnNames;
};

}  // namespace lister
