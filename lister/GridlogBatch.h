// GRIDLOG without the screens: the answers and the listing given on the command line, the
// pages printed by the same collecting loop and page printer as the interactive run.
#pragma once

#include <string>

#include "console/Console.h"
#include "lister/ListerSettings.h"

namespace lister {

struct BatchListing {
    ListerSettings settings;  // as the questions' rules made them
    std::string listing;      // a host path, or "-" for standard input
    std::string printerFile;  // the name the failures of the printer give
    std::string printerPath;  // the printer file as given: a host path, or "-"
};

// The name the pages carry: the listing as it was given.
std::string listingTitle(const std::string& listing);

// Whether a failure belongs to the printer (printing a page, or opening the printer for the
// first) rather than to the listing: told by what was being done, never by the words that
// describe it.
bool isPrinterFailure(const console::ConsoleError& error);

// Prints the listing's pages on the console's printer and returns how many it printed. A
// failure raises a std::runtime_error whose message names the listing or the printer file
// and says what went wrong; so does a run whose answers left no room for any page.
int printWithoutScreens(console::Console& con, const BatchListing& batch);

}  // namespace lister
