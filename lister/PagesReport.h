// What a GRIDLOG run says on standard error when it is over: how many pages went where, or
// that its answers left no room to print anything.
#pragma once

#include <string>
#include <string_view>

#include "lister/GridlogState.h"

namespace lister {

// "2 pages appended to lpt1.out (lptpdf lpt1.out draws them as PDF)", or "... written to
// standard output"; empty when no page was printed.
std::string pagesReport(int pages, std::string_view printerFile, bool standardOutput);

// Why a run that printed its batches printed no page: a page narrower than one cell holds
// no column once any column has a cell. Empty when the run printed a page, or printed no
// batch (Esc before the first).
std::string whyNothingPrinted(const GridlogState& state);

}  // namespace lister
