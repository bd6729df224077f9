// GRIDLOG: prints a spreadsheet's cell listing as documentation pages.
#pragma once

#include "console/Console.h"

namespace lister {

struct GridlogState;

inline constexpr int kListingFile = 1;

// The whole program on a console: the questions, the collecting loop and the pages. When
// the run is over, `state` holds what it did (the pages printed).
void runGridlog(console::Console& con, GridlogState& state);
// The same with a state of its own.
void runGridlog(console::Console& con);

// With the settings and the listing's name in `state` and the listing open as file
// kListingFile: the progress screen, the collecting loop that prints each batch when it is
// complete, and the last batch at the end of the listing; then every file is closed. Esc
// ends the run (endRun) as the loop polls.
void printListing(console::Console& con, GridlogState& state);

}  // namespace lister
