// Opening the listing by its host path, the run, and the messages that name the file a
// failure belongs to.
#include "lister/GridlogBatch.h"

#include <memory>
#include <stdexcept>

#include "lister/Gridlog.h"
#include "lister/GridlogState.h"
#include "lister/PagesReport.h"

namespace lister {

std::string listingTitle(const std::string& listing) {
    return listing == "-" ? "standard input" : listing;
}

bool isPrinterFailure(const console::ConsoleError& error) {
    return error.operation() == console::Operation::Print;
}

// The printer's failures are raised by the printer sink; every other one comes from reading
// the listing. The printer file is opened, and so held by this run, before the first item
// is read: a file that is the listing itself is refused before anything is printed.
int printWithoutScreens(console::Console& con, const BatchListing& batch) {
    auto state = std::make_unique<GridlogState>();
    state->settings = batch.settings;
    state->listingName = listingTitle(batch.listing);
    try {
        con.setPrinterWidthUnlimited();
        con.setGraphicsScreen();
        con.files().openHostInput(kListingFile, batch.listing);
        con.openPrinter();
        printListing(con, *state);
        con.printer().flush();
    } catch (const console::ConsoleError& error) {
        con.files().discardAll();
        throw std::runtime_error(
            (isPrinterFailure(error) ? batch.printerFile : state->listingName) + ": " +
            std::string(console::plainMessage(error.code())));
    }
    if (const std::string why = whyNothingPrinted(*state); !why.empty())
        throw std::runtime_error(why);
    con.keepPrinted();
    return state->pagesPrinted;
}

}  // namespace lister
