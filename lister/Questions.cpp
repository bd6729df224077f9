// Asking the questions: each stands at column 5 and the entry's "? " follows its text.
#include "lister/Questions.h"

#include "lister/ListingName.h"

namespace lister {

namespace {

int askNumber(console::Console& con, std::string_view question) {
    con.tabTo(5);
    con.writeItem(question);
    return con.readNumberEntry("");
}

}  // namespace

ListerSettings askSettings(console::Console& con) {
    ListerSettings settings;
    // Only the first question gets a row; the later ones start from wherever the entry before them
    // leaves the cursor, so their order matters.
    con.moveCursor(6, 1);
    settings.cellWidth =
        cellWidthFromAnswer(askNumber(con, "Cell width for print-out 5-100 (15)...."));
    settings.pageWidth =
        pageWidthFromAnswer(askNumber(con, "Page width for print-out (132)........."));
    // An answer of 80 becomes 59, and 0 becomes 40.
    settings.rowsPerPage =
        rowsPerPageFromAnswer(askNumber(con, "Rows per page for printout (40)........"));
    return settings;
}

std::string askListingName(console::Console& con) {
    std::string typed;
    // An empty entry is asked again at the same place; completed, it would become just "b:.prn".
    while (typed.empty()) {
        con.moveCursor(15, 5);
        typed = con.readTextEntry("Name of lotus file (b:........prn).....");
    }
    // For example, "report" becomes "b:report" and then "b:report.prn".
    return completeListingName(typed);
}

}  // namespace lister
