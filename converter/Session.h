// One run of SLICEUP: the console it works on and its state record.
#pragma once

#include "console/Console.h"
#include "converter/ConverterState.h"

namespace converter {

struct Session {
    console::Console& con;
    ConverterState state;
};

}  // namespace converter
