// SLICEUP: slices a text file of fixed-length records into a spreadsheet import file.
#pragma once

#include "console/Console.h"
#include "converter/SliceupOptions.h"

namespace converter {

// The whole program on a console: runs its steps until the exit question is answered Yes.
void runSliceup(console::Console& con, const SliceupOptions& options = {});

}  // namespace converter
