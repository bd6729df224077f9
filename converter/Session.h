// One run of SLICEUP, the one thing every step is handed: the console it works on, the
// state record its steps share and change (ConverterState), and what its command line asked
// for, which no step changes (SliceupOptions).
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
