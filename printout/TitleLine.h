// The title of a printout: the heading its first sheet prints in expanded print.
#pragma once

#include <string>

#include "printout/Printout.h"

namespace printout {

// The text printed expanded on the first line of the first sheet that has any, in the
// printer's own bytes: a documentation page's "Documentation for ..." line. Runs of the line
// are joined by one blank; a run that overprints an earlier one is left out. Empty when the
// first sheet prints nothing expanded: plain text files have no heading style to tell a title
// by.
std::string titleLine(const Printout& printout);

}  // namespace printout
