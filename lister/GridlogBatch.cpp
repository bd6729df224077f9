// Opening the listing by its host path, the run, and the messages that name the file a
// failure belongs to.
#include "lister/GridlogBatch.h"

#include <cerrno>
#include <memory>
#include <stdexcept>

#include "console/cli/base/HostReason.h"
#include "console/cli/base/Messages.h"
#include "console/files/Folder.h"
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

namespace {

// "FILE: what went wrong"; a folder named as a file is said to be one, whichever way
// opening it was refused.
std::string failureMessage(const std::string& file, const std::string& path,
                           const console::ConsoleError& error) {
    if (path != "-" && console::isFolder(path))
        return console::aboutFile(file, console::hostReason(EISDIR));
    return console::aboutFile(file, console::plainMessage(error.code()));
}

}  // namespace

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
        const bool printer = isPrinterFailure(error);
        throw std::runtime_error(failureMessage(printer ? batch.printerFile : state->listingName,
                                                printer ? batch.printerPath : batch.listing,
                                                error));
    }
    if (const std::string why = whyNothingPrinted(*state); !why.empty())
        throw std::runtime_error(why);
    con.keepPrinted();
    return state->pagesPrinted;
}

}  // namespace lister
