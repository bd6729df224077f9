// GRIDLOG's main flow: the framed title, the questions, the listing of the print files,
// then the collecting loop that prints a batch whenever one is complete, and the last
// batch at the end of the listing.
#include "lister/Gridlog.h"

#include <memory>

#include "console/screen/KeyEvent.h"
#include "console/values/ConsoleError.h"
#include "lister/ConsoleByteSource.h"
#include "lister/GridlogState.h"
#include "lister/ListingReader.h"
#include "lister/PrintBatch.h"
#include "lister/ProgressScreen.h"
#include "lister/Questions.h"

namespace lister {

namespace {

constexpr const char* kFramePath = "R500D30L500U30";

void showTitle(console::Console& con) {
    con.clearScreen();
    con.setPrinterWidthUnlimited();
    con.setGraphicsScreen();
    con.moveCursor(2, 1);
    con.tabTo(5);
    con.writeItem("GRIDLOG: version 1.0", console::After::EndLine);
    con.tabTo(5);
    con.writeItem("A program to list a 123 documentation file as cells", console::After::EndLine);
    // Two rectangles 8 points apart give the frame its doubled upright sides.
    con.plotPoint(1, 1);
    con.drawPath(kFramePath);
    con.plotPoint(9, 1);
    con.drawPath(kFramePath);
}

// One key is taken per poll: Esc ends the run, any other key is dropped.
void endRunOnEsc(console::Console& con) {
    const std::string key = con.pollKey();
    if (!key.empty() && console::keyEventFrom(key).code == console::key::Esc) con.endRun();
}

void openListing(console::Console& con, GridlogState& state) {
    // From here on Esc ends the run also while the listing or the printer keeps the program
    // waiting: a poll that cannot come would otherwise never hear it.
    con.setBreakKey(console::key::Esc);
    con.closeAll();
    con.openInput(kListingFile, state.listingName);
}

void printCurrentBatch(console::Console& con, GridlogState& state) {
    ++state.batchesPrinted;
    const PageTarget target{con.printer(), con.today(), [&con, &state] {
                                ++state.pagesPrinted;
                                endRunOnEsc(con);
                            }};
    printBatch(state.batch, state.settings, state.batchesPrinted, state.listingName,
               state.columnNames, target);
}

// The progress is held back while the cells are collected, and written when the loop ends,
// also when a failure ends it.
void collectCells(console::Console& con, GridlogState& state) {
    HeldProgress progress(con, state);
    progress.showProgressScreen();
    ConsoleByteSource source(con, kListingFile);
    ListingReader reader(source);
    CellView cell;
    CellItem scratch;
    while (!reader.finished()) {
        const std::string_view item = reader.nextItem();
        endRunOnEsc(con);
        if (parseCellItem(item, cell, scratch, reader.readable()))
            progress.showCellStored(state.batch.storeCell(cell));
        if (state.batch.breakDue(state.settings.rowsPerPage)) {
            // The cell that made the batch full starts the next one.
            state.batch.setAsideLast();
            reader.holdBack(item);
            printCurrentBatch(con, state);
            state.batch.clear();
            progress.showProgressScreen();
        }
    }
}

// The item reader knows no file: a failure it raises (a listing of nothing but NULs, say)
// is named here after the listing, as the file's own failures are.
void collectCellsOfListing(console::Console& con, GridlogState& state) {
    try {
        collectCells(con, state);
    } catch (const console::ConsoleError& error) {
        if (error.operation() != console::Operation::Read || !error.file().name.empty()) throw;
        throw console::ConsoleError(error.code(), error.operation(),
                                    {kListingFile, state.listingName}, error.where());
    }
}

}  // namespace

void printListing(console::Console& con, GridlogState& state) {
    state.batchesPrinted = 0;
    state.pagesPrinted = 0;
    state.batch.clear();
    state.batch.widestColumn = 0;
    state.columnNames = buildColumnNames();
    collectCellsOfListing(con, state);

    con.beep();
    con.writeItem("end of file found", console::After::EndLine);
    printCurrentBatch(con, state);
    con.closeAll();
}

void runGridlog(console::Console& con, GridlogState& state) {
    showTitle(con);
    state.settings = askSettings(con);
    con.moveCursor(20, 1);
    con.listFiles("b:*.prn");
    state.listingName = askListingName(con);
    openListing(con, state);
    printListing(con, state);
    con.endRun();
}

void runGridlog(console::Console& con) {
    auto state = std::make_unique<GridlogState>();
    runGridlog(con, *state);
}

}  // namespace lister
