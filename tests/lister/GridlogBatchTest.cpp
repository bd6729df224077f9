// GRIDLOG without the screens: the pages of the same answers are the bytes of an interactive
// run, and failures name their file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "console/values/ConsoleError.h"
#include "lister/ColumnNames.h"
#include "lister/Gridlog.h"
#include "lister/GridlogBatch.h"
#include "tests/support/TestConsole.h"

using namespace lister;
using testing_support::TestConsole;

namespace {

// Binary mode keeps the carriage returns and any Ctrl-Z as they stand in the file. A file that
// cannot be opened gives an empty string here, not an error.
std::string demoListing() {
    std::ifstream in(std::string(LISTER_DEMO_DRIVE) + "/DEMO.PRN", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Rows of cells A to the given column, each holding a text that runs over its column.
std::string wideListing(int rows, int columns) {
    // The table counts from 1 (names[1] is A, names[104] is CZ), so columns must stay within 1 to
    // 104.
    static const auto names = buildColumnNames();
    std::string listing = "A title line without a colon\r\n";
    // Cells come row by row, since a new row is what fills a page: at three rows per page, eight
    // rows fall into batches of 1 to 3, 4 to 6 and 7 to 8.
    for (int row = 1; row <= rows; ++row)
        for (int column = 1; column <= columns; ++column)
            listing += names[column] + std::to_string(row) + ": text of cell " + names[column] +
                       std::to_string(row) + " that runs on\r\n";
    return listing;
}

std::string unixLines(std::string bytes) {
    std::string unix;
    for (const char ch : bytes)
        if (ch != '\r') unix += ch;
    return unix;
}

// The answers must hold the keys for all three questions, as only the listing's name is typed
// after them. The listing goes into folder B because the interactive run looks for it on drive B.
std::string interactivePages(const std::string& listing, const std::string& answers) {
    TestConsole t(answers + "LIST<Enter>");
    t.dir.write("B/LIST.PRN", listing);
    // This has to be EXPECT: ASSERT returns without a value and does not compile in a function
    // that returns a string.
    EXPECT_EQ(t.con.run([&] { runGridlog(t.con); }), 0);
    return t.printer.bytes();
}

// The batch run's pages, with the listing's path in their titles written as the name the
// interactive run was given.
std::string batchPages(const std::string& listing, ListerSettings settings) {
    TestConsole t;
    t.dir.write("LIST.PRN", listing);
    const std::string path = (t.dir.path() / "LIST.PRN").string();
    printWithoutScreens(t.con, {settings, path, "lpt1.out", "lpt1.out"});
    std::string pages = t.printer.bytes();
    // The search resumes where the replacement starts. It still ends, because "b:LIST.prn" cannot
    // match the path, whose file name is in capitals.
    for (auto at = pages.find(path); at != std::string::npos; at = pages.find(path, at))
        pages.replace(at, path.size(), "b:LIST.prn");
    return pages;
}

TEST(GridlogBatch, ThePagesOfTheSameAnswersAreTheInteractiveRunsBytes) {
    struct Case {
        const char* what;
        std::string listing;
        std::string answers;
        ListerSettings settings;
    };
    // Each case states its settings twice, as keys and as values in the order cell width, page
    // width, rows per page. The last case passes its raw answers through the questions' own limit
    // functions, so the limits are not repeated here.
    const Case cases[] = {
        {"the demo with the defaults", demoListing(), "<Enter><Enter><Enter>", {15, 132, 40}},
        {"narrow pages of three rows", wideListing(8, 12), "8<Enter>60<Enter>3<Enter>", {8, 60, 3}},
        {"answers brought within their limits",
         wideListing(70, 3),
         "3<Enter>9<Enter>99<Enter>",
         {cellWidthFromAnswer(3), pageWidthFromAnswer(9), rowsPerPageFromAnswer(99)}},
    };
    for (const auto& c : cases) {
        const std::string pages = interactivePages(c.listing, c.answers);
        // Two empty outputs would compare equal, so the pages must first be shown to hold
        // something.
        EXPECT_GT(pages.size(), 100u) << c.what;
        EXPECT_EQ(batchPages(c.listing, c.settings), pages) << c.what;
        // Only the batch run gets this form: the interactive run does not end a line at a line
        // feed alone and would run the cells together.
        EXPECT_EQ(batchPages(unixLines(c.listing), c.settings), pages) << c.what << ", Unix lines";
    }
}

// Unlike the interactive title, no drive is put in front and the extension keeps its case; only
// "-" is turned into words.
TEST(GridlogBatch, TheTitleIsTheListingAsGiven) {
    EXPECT_EQ(listingTitle("sales/q1.prn"), "sales/q1.prn");
    EXPECT_EQ(listingTitle("-"), "standard input");
}

struct FullPrinter : console::ByteSink {
    void write(std::string_view) override {
        // Words that would name the listing: the failure is the printer's all the same.
        throw console::ConsoleError(console::err::OutOfPaper, console::Operation::Print, {},
                                    "reading the listing");
    }
    // Flushing succeeds, so the failure can come only from a write.
    void flush() override {}
};

TEST(GridlogBatch, FailuresNameTheirFile) {
    TestConsole missing;
    missing.dir.mkdir("FOLDER.PRN");
    for (const auto& [name, says] :
         {std::pair{"NONE.PRN", ": no such file"}, std::pair{"FOLDER.PRN", ": is a folder"}}) {
        const std::string path = (missing.dir.path() / name).string();
        try {
            printWithoutScreens(missing.con, {{}, path, "pages.out", "pages.out"});
            // FAIL records the failure and leaves the test, so a run that throws nothing does not
            // pass unnoticed.
            FAIL();
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), path + says);
        }
    }
    // The setup keeps only a pointer to this sink, so it is declared before the console and
    // outlives it.
    FullPrinter full;
    testing_support::TempDir dir;
    dir.write("LIST.PRN", demoListing());
    console::MemoryBackend backend;
    console::ConsoleSetup setup;
    setup.startDirectory = dir.path();
    setup.printerSink = &full;
    console::Console con(backend, setup);
    try {
        printWithoutScreens(con,
                            {{}, (dir.path() / "LIST.PRN").string(), "pages.out", "pages.out"});
        FAIL();
    } catch (const std::runtime_error& e) {
        // The sink's out-of-paper error comes out under the output's name, although its words
        // speak of the listing.
        EXPECT_EQ(std::string(e.what()), "pages.out: no room left on the disk");
    }
    // The listing was already open when the printer failed, and the exception must not leave it
    // open.
    EXPECT_FALSE(con.files().isOpen(kListingFile));
}

// Whether the printer failed is told by what was being done, whatever the words say.
TEST(GridlogBatch, APrinterFailureIsToldByItsOperationNotByItsWords) {
    using console::Operation;
    namespace err = console::err;
    EXPECT_TRUE(isPrinterFailure({err::DeviceTimeout, Operation::Print, {}, "opening the tray"}));
    EXPECT_TRUE(isPrinterFailure({err::OutOfPaper, Operation::Print, {}, {}}));
    // Here the words and the operation disagree: a search for "print" in the words would take both
    // this read and the drawing below for printer failures.
    EXPECT_FALSE(
        isPrinterFailure({err::DeviceIOError, Operation::Read, {kListingFile, {}}, "printing"}));
    EXPECT_FALSE(isPrinterFailure({err::IllegalFunctionCall, Operation::Draw, {}, "print"}));
}

}  // namespace
