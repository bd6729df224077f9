// One run of SLICEUP: the console it works on, what it was asked for and its state record.
#pragma once

#include "console/Console.h"
#include "converter/ConverterState.h"
#include "converter/SliceupOptions.h"

namespace converter {

struct Session {
    console::Console& con;
    ConverterState state;
    SliceupOptions options = {};
};

}  // namespace converter
