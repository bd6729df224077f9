// GRIDLOG: prints a spreadsheet's cell listing as documentation pages.
#pragma once

#include "console/Console.h"

namespace lister {

// The whole program on a console: the questions, the collecting loop and the pages.
void runGridlog(console::Console& con);

}  // namespace lister
