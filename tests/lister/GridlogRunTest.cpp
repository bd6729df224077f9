// Whole GRIDLOG runs on the in-memory console: the title and question screen, the progress
// screen with its dots and status line, the breaks, Esc, the end of the listing and the
// printed bytes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "console/memory/MemoryBackend.h"
#include "lister/ColumnNames.h"
#include "lister/Gridlog.h"
#include "lister/GridlogState.h"
#include "lister/PagesReport.h"
#include "lister/ProgressScreen.h"
#include "lister/Questions.h"
#include "lister/ReadItem.h"
#include "tests/support/FileBytes.h"
#include "tests/support/GoldenScreen.h"
#include "tests/support/ShowingsBackend.h"
#include "tests/support/TestConsole.h"
#include "tests/support/Watchdog.h"

using testing_support::screenPicture;
using testing_support::screenShows;
using testing_support::ShowingsBackend;
using testing_support::TestConsole;

namespace {

const char* const kDefaults = "<Enter><Enter><Enter>";

// A console with drive B holding one listing, and the keys to type.
struct GridlogRun : TestConsole {
    GridlogRun(const std::string& listing, std::string_view keys,
               const std::string& name = "LIST.PRN")
        : TestConsole(keys) {
        dir.write("B/" + name, listing);
    }
    int run() {
        return con.run([this] { lister::runGridlog(con); });
    }
    int count(const std::string& text) const {
        int n = 0;
        for (auto at = printer.bytes().find(text); at != std::string::npos;
             at = printer.bytes().find(text, at + 1))
            ++n;
        return n;
    }
};

std::string cellLines(int rows, int columns, int firstRow = 1) {
    static const auto names = lister::buildColumnNames();
    std::string listing;
    for (int row = firstRow; row < firstRow + rows; ++row)
        for (int column = 1; column <= columns; ++column)
            listing += names[column] + std::to_string(row) + ": v\r\n";
    return listing;
}

TEST(GridlogRun, TheTitleAndTheQuestions) {
    TestConsole t("<Enter>3<Enter>-1<Enter>");
    t.dir.write("B/SALES.PRN", "A1: x\r\n");
    t.dir.write("B/COSTS.PRN", "A1: x\r\n");
    lister::ListerSettings settings;
    t.con.run([&] {
        t.con.clearScreen();
        t.con.setGraphicsScreen();
        t.con.moveCursor(2, 1);
        settings = lister::askSettings(t.con);
    });
    EXPECT_EQ(settings.cellWidth, 15);
    EXPECT_EQ(settings.pageWidth, 4);
    EXPECT_EQ(settings.rowsPerPage, 1);
    EXPECT_EQ(t.row(6), "    Cell width for print-out 5-100 (15)....?");
    EXPECT_EQ(t.row(7), "    Page width for print-out (132).........? 3");
    EXPECT_EQ(t.row(8), "    Rows per page for printout (40)........? -1");
}

// A refused entry is asked again on the lines below it without the question text, so the
// later questions move down; the name question still stands on row 15.
TEST(GridlogRun, RefusedAnswersAreAskedAgainBelowAndMoveTheLaterQuestionsDown) {
    const std::string answers = "12x<Enter>7<Enter>40000<Enter>20<Enter><Enter>a,b<Enter>";
    TestConsole asked(answers);
    asked.dir.write("B/LIST.PRN", "A1: x\r\n");
    EXPECT_THROW(lister::runGridlog(asked.con), console::KeysExhausted);  // waits for the name
    EXPECT_TRUE(screenShows(asked.con.screen(), R"(

    GRIDLOG: version 1.0
    A program to list a 123 documentation file as cells


    Cell width for print-out 5-100 (15)....? 12x
?Redo from start
? 7
    Page width for print-out (132).........? 40000
Overflow
?Redo from start
? 20
    Rows per page for printout (40)........?

    Name of lotus file (b:........prn).....? a,b
?Redo from start
?


LIST    .PRN
)"));

    // The answers typed on the "? " lines are used: cell width 7 on a page of 20 gives one
    // column per slice (two slices for column A), whose heading at position 7 is covered by
    // "Col[width]" but for its "]".
    GridlogRun t("A1: x\r\n", answers + "LIST<Enter>");
    ASSERT_EQ(t.run(), 0);
    EXPECT_EQ(t.count("\r\n" + std::string(14, ' ') + "Col[width]]" + std::string(9, ' ') + "\r\n"),
              2);
    EXPECT_EQ(t.count(std::string(18, ' ') + "1 : x" + std::string(11, ' ') + "\r\n"), 1);
}

// Without the graphics screen the title text is written and the frame's first point fails.
TEST(GridlogRun, ADisplayWithoutGraphicsEndsTheRunAtTheTitleFrame) {
    TestConsole t(std::string(kDefaults) + "LIST<Enter>", false);
    t.dir.write("B/LIST.PRN", "A1: x\r\n");
    EXPECT_NE(t.con.run([&] { lister::runGridlog(t.con); }), 0);
    EXPECT_EQ(t.backend.report().rfind("Illegal function call", 0), 0u) << t.backend.report();
    EXPECT_EQ(t.row(2), "    GRIDLOG: version 1.0");
    EXPECT_EQ(t.row(3), "    A program to list a 123 documentation file as cells");
    EXPECT_EQ(t.row(6).find("Cell width"), std::string::npos);  // nothing was asked
    EXPECT_EQ(t.printer.bytes(), "");
}

TEST(GridlogRun, TheStartUpScreenUpToTheNameQuestion) {
    TestConsole t("<Enter><Enter><Enter>");
    t.dir.write("B/SALES.PRN", "A1: x\r\n");
    t.dir.write("B/COSTS.PRN", "A1: x\r\n");
    t.dir.write("B/NOTES.TXT", "not a listing\r\n");
    EXPECT_THROW(lister::runGridlog(t.con), console::KeysExhausted);  // waits for the name
    EXPECT_TRUE(screenShows(t.con.screen(), R"(

    GRIDLOG: version 1.0
    A program to list a 123 documentation file as cells


    Cell width for print-out 5-100 (15)....?
    Page width for print-out (132).........?
    Rows per page for printout (40)........?






    Name of lotus file (b:........prn).....?




COSTS   .PRN SALES   .PRN
)"));
    EXPECT_EQ(t.con.cursorRow(), 15);
    EXPECT_EQ(t.con.cursorColumn(), 46);
    EXPECT_TRUE(t.con.graphicsMode());
    // The doubled frame: rectangles (1,1)-(501,31) and (9,1)-(509,31).
    auto& screen = t.con.screen();
    for (auto [x, y] : {std::pair{1, 1},
                        {501, 1},
                        {501, 31},
                        {1, 31},
                        {9, 1},
                        {509, 31},
                        {250, 1},
                        {250, 31},
                        {1, 16},
                        {509, 16}})
        EXPECT_TRUE(screen.point(x, y)) << x << "," << y;
    for (auto [x, y] : {std::pair{0, 0}, {5, 16}, {510, 16}, {250, 32}, {250, 0}})
        EXPECT_FALSE(screen.point(x, y)) << x << "," << y;
}

TEST(GridlogRun, TheCursorIsSeenInAnAnswerAndHiddenAfterTheQuestions) {
    GridlogRun answering("A1: x\r\n", "12<Left>");
    EXPECT_THROW(answering.run(), console::KeysExhausted);
    EXPECT_EQ(answering.backend.cursorSeen(), (console::ScreenPos{6, 47}));

    GridlogRun whole("A1: x\r\n", std::string(kDefaults) + "LIST<Enter>");
    EXPECT_EQ(whole.run(), 0);
    EXPECT_FALSE(whole.con.screen().cursorShown());
}

TEST(GridlogRun, AnEmptyNameIsAskedAgainAtTheSamePlace) {
    TestConsole t("<Enter><Enter><Enter><Enter>   <Enter>");
    t.dir.write("B/SALES.PRN", "A1: x\r\n");
    EXPECT_THROW(lister::runGridlog(t.con), console::KeysExhausted);
    EXPECT_EQ(t.row(15), "    Name of lotus file (b:........prn).....?");
    EXPECT_EQ(t.row(16), "");
    EXPECT_EQ(t.con.cursorRow(), 15);
}

// The pages and the text of the screen are the case demo-with-the-defaults; here the beep
// at the end, the map frame and the dots.
TEST(GridlogRun, TheDemoListingWithTheDefaults) {
    GridlogRun t(testing_support::fileBytes(std::string(LISTER_DEMO_DRIVE) + "/DEMO.PRN"),
                 std::string(kDefaults) + "DEMO<Enter>", "DEMO.PRN");
    EXPECT_EQ(t.run(), 0);
    EXPECT_EQ(t.backend.beeps(), 1);
    auto& screen = t.con.screen();
    for (auto [x, y] : {std::pair{33, 49}, {563, 49}, {563, 159}, {33, 159}, {300, 49}})
        EXPECT_TRUE(screen.point(x, y)) << x << "," << y;
    // One dot per cell: A1 in slot 1, H5 (column 8) in slot 4, B13 in slot 10.
    for (auto [x, y] : {std::pair{38, 51}, {73, 57}, {43, 69}})
        EXPECT_TRUE(screen.point(x, y));
    EXPECT_FALSE(screen.point(43, 51));  // no B1
}

TEST(GridlogRun, TheStatusLineShowsTheCellJustStored) {
    GridlogRun t("A1: x\r\nE3: y\r\nB2: z\r\nZ1: w\r\n", std::string(kDefaults) + "LIST<Enter>");
    ASSERT_EQ(t.run(), 0);
    // Rows.. is the slot of the last cell (Z1, slot 1); Cols.. the widest column so far.
    EXPECT_EQ(t.row(1).substr(34), "Page.. 1  Rows.. 1  Cols.. 26  cells.. 4");
    EXPECT_TRUE(t.con.screen().point(5 * 26 + 33, 2 * 1 + 49));
    EXPECT_TRUE(t.con.screen().point(5 * 5 + 33, 2 * 2 + 49));
    EXPECT_TRUE(t.con.screen().point(5 * 2 + 33, 2 * 3 + 49));
}

// Past column 80 the status line's items wrap one by one, as items do.
TEST(GridlogRun, ALongStatusLineWrapsItemByItem) {
    TestConsole t;
    auto state = std::make_unique<lister::GridlogState>();
    state->batchesPrinted = 99999;
    state->batch.widestColumn = 104;
    state->batch.cellCount = 1001;
    t.con.setGraphicsScreen();
    lister::HeldProgress(t.con, *state).showCellStored({60, 104});
    EXPECT_EQ(t.row(1), std::string(34, ' ') + "Page.. 100000  Rows.. 60  Cols.. 104  cells..");
    EXPECT_EQ(t.row(2), " 1001");
    EXPECT_EQ(t.con.cursorRow(), 3);
    EXPECT_TRUE(t.con.screen().point(5 * 104 + 33, 2 * 60 + 49));
}

TEST(GridlogRun, ABatchBreakPrintsTheFullRowsAndCarriesTheNextRowOver) {
    // Two rows per page; A3 makes the third row, so it starts the second batch.
    GridlogRun t("A1: a\r\nB1: b\r\nA2: c\r\nA3: d\r\nB3: e\r\n",
                 "<Enter><Enter>2<Enter>LIST<Enter>");
    ASSERT_EQ(t.run(), 0);
    const std::string& bytes = t.printer.bytes();
    const auto second = bytes.find("Page: 2 / 1 ");
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(t.count("Page: 1 / 1 "), 1);
    EXPECT_EQ(t.count("\x0c"), 2);
    const std::string first = bytes.substr(0, second);
    EXPECT_NE(first.find("    1         : a            : b"), std::string::npos);
    EXPECT_NE(first.find("    2         : c"), std::string::npos);
    EXPECT_EQ(first.find(": d"), std::string::npos);
    const std::string rest = bytes.substr(second);
    EXPECT_NE(rest.find("    3         : d            : e"), std::string::npos);
    EXPECT_EQ(rest.find(": a"), std::string::npos);
    // The second batch's screen: rows 3 to 4, and row slots counted from 1 again.
    EXPECT_EQ(t.row(5), "    cells present for rows 3  to 4");
    EXPECT_EQ(t.row(1).substr(34), "Page.. 2  Rows.. 1  Cols.. 2  cells.. 2");
}

TEST(GridlogRun, ExactlyRowsPerPageRowsAreOneBatch) {
    GridlogRun t(cellLines(3, 2), "<Enter><Enter>3<Enter>LIST<Enter>");
    ASSERT_EQ(t.run(), 0);
    EXPECT_EQ(t.count("Page: 1 / 1 "), 1);
    EXPECT_EQ(t.count("Page: 2"), 0);
}

TEST(GridlogRun, TheExtraRowAsTheLastLineIsPrintedInASecondBatch) {
    GridlogRun t(cellLines(3, 2) + "A4: last", "<Enter><Enter>3<Enter>LIST<Enter>");
    ASSERT_EQ(t.run(), 0);
    EXPECT_EQ(t.count("Page: 1 / 1 "), 1);
    ASSERT_EQ(t.count("Page: 2 / 1 "), 1);
    const auto second = t.printer.bytes().find("Page: 2 / 1 ");
    EXPECT_NE(t.printer.bytes().find("    4         : last", second), std::string::npos);
}

TEST(GridlogRun, MoreThan1000CellsMoveOnlyTheLastCellToTheNextBatch) {
    // 30 columns: cell 1001 is K34, in a row that already has ten cells.
    GridlogRun t(cellLines(35, 30), std::string(kDefaults) + "LIST<Enter>");
    ASSERT_EQ(t.run(), 0);
    const std::string& bytes = t.printer.bytes();
    const auto second = bytes.find("Page: 2 / 1 ");
    ASSERT_NE(second, std::string::npos);
    // Batch 1 has rows 1 to 34, row 34 with A to J only; batch 2 starts with row 34 again.
    const std::string firstPage = bytes.substr(0, bytes.find("Page: 1 / 2 "));
    EXPECT_NE(firstPage.find("    34        : v"), std::string::npos);
    EXPECT_EQ(firstPage.find("    35 "), std::string::npos);
    const auto page2 = bytes.find("Page: 1 / 2 ");  // slice 2: H to N; row 34 has H, I, J
    const std::string secondSlice = bytes.substr(page2, second - page2);
    EXPECT_NE(secondSlice.find("    34        : v            : v            : v      "),
              std::string::npos);
    const std::string secondBatch = bytes.substr(second);
    const std::string rowStart = "\r\n" + std::string(18, ' ');
    const auto row34 = secondBatch.find(rowStart + "34 ");
    ASSERT_NE(row34, std::string::npos);
    EXPECT_LT(row34, secondBatch.find(rowStart + "35 "));
    EXPECT_EQ(t.row(5), "    cells present for rows 41  to 80");
}

TEST(GridlogRun, EscWhileReadingEndsTheRunWithoutPrinting) {
    GridlogRun t(cellLines(5, 5), std::string(kDefaults) + "LIST<Enter>xy<Esc>");
    EXPECT_EQ(t.run(), 0);
    EXPECT_EQ(t.printer.bytes(), "");
    // Two items were stored before the third poll met Esc.
    EXPECT_EQ(t.row(1).substr(34), "Page.. 1  Rows.. 1  Cols.. 2  cells.. 2");
    EXPECT_EQ(t.backend.beeps(), 0);
}

TEST(GridlogRun, EscBetweenPagesEndsTheRunAfterTheFinishedPage) {
    GridlogRun t("A1: x\r\nH1: y\r\n", std::string(kDefaults) + "LIST<Enter>ab<Esc>");
    EXPECT_EQ(t.run(), 0);
    EXPECT_EQ(t.count("Page: 1 / 1 "), 1);
    EXPECT_EQ(t.count("Page: 1 / 2 "), 0);
    EXPECT_EQ(t.printer.bytes().substr(t.printer.bytes().size() - 4), "\r\n\r\n");
}

TEST(GridlogRun, AListingWithoutCellsPrintsOnePageOfHeadings) {
    GridlogRun t("Budget for 1985\r\n\r\n", std::string(kDefaults) + "LIST<Enter>");
    EXPECT_EQ(t.run(), 0);
    EXPECT_EQ(t.row(1), "Documentation of b:LIST.prn");
    EXPECT_EQ(t.row(6), "end of file found");  // below the line of rows: no status line yet
    EXPECT_EQ(t.count("\x0c"), 1);
    const std::string& bytes = t.printer.bytes();
    EXPECT_EQ(bytes.substr(bytes.size() - 150),
              std::string(14, ' ') + std::string(132, '-') + "\r\n\r\n");
}

// The listing's last line end followed by blanks: the blanks are the end of the listing,
// and the batch is printed as at any other end.
TEST(GridlogRun, BlanksAfterTheLastLineEndStillPrintTheBatch) {
    GridlogRun t("A1: x\r\nB1: y\r\n   ", std::string(kDefaults) + "LIST<Enter>");
    EXPECT_EQ(t.run(), 0);
    EXPECT_TRUE(t.backend.report().empty());
    EXPECT_NE(t.printer.bytes().find("    1         : x            : y"), std::string::npos);
}

TEST(GridlogRun, TheListingFileIsReadToItsEnd) {
    struct FileCase {
        const char* what;
        std::string bytes;
        std::string firstRow;
    };
    const FileCase cases[] = {
        {"no line end after the last line", "A1: x\r\nB1: y", ": x            : y"},
        {"a Ctrl-Z ends the listing",
         "A1: x\r\n\x1a"
         "B1: y\r\n",
         ": x" + std::string(30, ' ')},  // no B1
        {"a line feed alone runs lines together", "A1: x\nB1: y\r\n", ": xB1: y"},
        {"a quoted cell keeps its comma", "\"A1: 1,5\"\r\n", ": 1,5"},
    };
    for (const auto& c : cases) {
        GridlogRun t(c.bytes, std::string(kDefaults) + "LIST<Enter>");
        EXPECT_EQ(t.run(), 0) << c.what;
        const std::string& bytes = t.printer.bytes();
        const auto row = bytes.find(std::string(18, ' ') + "1         ");
        ASSERT_NE(row, std::string::npos) << c.what;
        EXPECT_EQ(bytes.substr(row + 28, c.firstRow.size()), c.firstRow) << c.what;
    }
}

TEST(GridlogRun, KeysOtherThanEscChangeNothing) {
    GridlogRun quiet(cellLines(2, 3), std::string(kDefaults) + "LIST<Enter>");
    GridlogRun busy(cellLines(2, 3), std::string(kDefaults) + "LIST<Enter>abc<Enter><F1>  x");
    ASSERT_EQ(quiet.run(), 0);
    ASSERT_EQ(busy.run(), 0);
    EXPECT_EQ(busy.printer.bytes(), quiet.printer.bytes());
}

TEST(GridlogRun, FailuresEndTheRunWithTheirReport) {
    struct FailureCase {
        const char* what;
        const char* name;
        const char* message;
        std::string listing = "A1: x\r\n";
    };
    const FailureCase cases[] = {
        {"a missing listing", "MISSING", "b:MISSING.prn: no such file (File not found, error 53)"},
        {"a name that leaves the drive", "..\\..\\x.prn",
         "b:..\\..\\x.p: not a name the system takes (Bad file name, error 64)"},
        {"a path in the name", "b:../LIST.PRN",
         "b:../LIST.PRN: not a name the system takes (Bad file name, error 64)"},
        {"a drive without its folder", "c:LIST", "C: no such folder (Disk not Ready, error 71)"},
        // The item reader's own failure names the listing too.
        {"an item of endless NULs", "LIST",
         "b:LIST.prn: input/output error (Device I/O Error, error 57)",
         std::string(lister::kMaxDroppedNuls, '\0')},
    };
    for (const auto& c : cases) {
        GridlogRun t(c.listing, std::string(kDefaults) + c.name + "<Enter>");
        EXPECT_NE(t.run(), 0) << c.what;
        EXPECT_EQ(t.backend.report(), c.message) << c.what;
        EXPECT_EQ(t.printer.bytes(), "") << c.what;
    }
}

// A listing that keeps GRIDLOG waiting (a FIFO whose writer sends nothing) shows the
// progress screen meanwhile, and Esc still ends the run: no poll could hear it.
TEST(GridlogRun, EscEndsTheRunWhileTheListingKeepsItWaiting) {
    testing_support::Watchdog watchdog(std::chrono::seconds(20));
    GridlogRun t("A1: x\r\n", std::string(kDefaults) + "PIPE<Enter><Esc>", "OTHER.PRN");
    const auto fifo = t.dir.path() / "B/PIPE.PRN";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int writer = ::open(fifo.c_str(), O_RDWR);  // there, but silent
    EXPECT_EQ(t.run(), 0);
    ::close(writer);
    EXPECT_EQ(t.row(1), "Documentation of b:PIPE.prn");
    EXPECT_EQ(t.row(25), "    Press [esc] to terminate run");
    EXPECT_EQ(t.printer.bytes(), "");
}

// A signal that ends the run (SIGTERM) is heard between pages and items: the printer gets
// every page already made and nothing of a page not finished.
TEST(GridlogRun, ASignalEndsTheRunAtAPageBoundary) {
    struct EndingBackend : console::MemoryBackend {
        using MemoryBackend::MemoryBackend;
        std::string pollKey() override {
            if (++polls == endAtPoll) askToEnd(SIGTERM);
            return MemoryBackend::pollKey();
        }
        int polls = 0;
        int endAtPoll = 0;
    };
    const std::string listing = cellLines(100, 16);
    const std::string keys = std::string(kDefaults) + "LIST<Enter>";
    GridlogRun whole(listing, keys);
    ASSERT_EQ(whole.run(), 0);
    const std::string& pages = whole.printer.bytes();

    std::set<std::size_t> endings;
    // Polls 640 to 670 come around the three pages of the first batch (after the keys of
    // the questions and the 641 items that fill it); the later ones in the second batch.
    std::vector<int> polls;
    for (int endAt = 640; endAt <= 670; ++endAt)
        polls.push_back(endAt);
    polls.insert(polls.end(), {1000, 1300, 1500});
    for (const int endAt : polls) {
        testing_support::TempDir dir;
        dir.write("B/LIST.PRN", listing);
        console::MemorySink printer;
        EndingBackend backend(keys);
        backend.endAtPoll = endAt;
        console::ConsoleSetup setup;
        setup.startDirectory = dir.path();
        setup.date = [] { return console::Date{1985, 3, 14}; };
        setup.printerSink = &printer;
        console::Console con(backend, setup);
        EXPECT_EQ(con.run([&] { lister::runGridlog(con); }), 128 + SIGTERM) << endAt;
        const std::string& printed = printer.bytes();
        ASSERT_LT(printed.size(), pages.size()) << endAt;
        EXPECT_EQ(pages.compare(0, printed.size(), printed), 0) << endAt;
        EXPECT_TRUE(printed.empty() || pages[printed.size()] == '\f') << endAt;
        endings.insert(printed.size());
    }
    EXPECT_GE(endings.size(), 4u);  // no page, two or three pages, the second batch
}

TEST(GridlogRun, NoListingOnDriveBEndsTheRunBeforeTheNameIsAsked) {
    TestConsole t(std::string(kDefaults) + "LIST<Enter>");
    t.dir.write("B/NOTES.TXT", "A1: x\r\n");
    EXPECT_NE(t.con.run([&] { lister::runGridlog(t.con); }), 0);
    EXPECT_EQ(t.backend.report(), "b:*.prn: no such file (File not found, error 53)");
    EXPECT_EQ(t.row(15), "");
}

}  // namespace

// Cell after cell the status line reads as if written whole each time, while rows and
// columns change and the count gains digits.
TEST(GridlogRun, TheStatusLineFollowsEveryStoredCell) {
    TestConsole t;
    auto state = std::make_unique<lister::GridlogState>();
    t.con.setGraphicsScreen();
    lister::HeldProgress progress(t.con, *state);
    progress.showProgressScreen();
    const char* addresses[] = {"A1", "B1", "C1", "A2", "Z2", "B3",
                               "A3", "C3", "D3", "E3", "F3", "AB4"};
    for (const char* address : addresses) {
        const auto cell = lister::parseCellItem(std::string(address) + ": x");
        const auto place = state->batch.storeCell(*cell);
        progress.showCellStored(place);
        const std::string expected = "Page.. 1  Rows.. " + std::to_string(place.rowSlot) +
                                     "  Cols.. " + std::to_string(state->batch.widestColumn) +
                                     "  cells.. " + std::to_string(state->batch.cellCount);
        EXPECT_EQ(t.row(1).substr(34), expected) << address;
        EXPECT_EQ(t.con.cursorRow(), 2);
    }
}

// With the rest of the line standing, the count alone is rewritten: it must read right as it
// gains digits (9 to 10, 99 to 100, 999 to 1000).
TEST(GridlogRun, TheCountAloneFollowsCellsOfOneRow) {
    TestConsole t;
    auto state = std::make_unique<lister::GridlogState>();
    t.con.setGraphicsScreen();
    lister::HeldProgress progress(t.con, *state);
    progress.showProgressScreen();
    const auto cell = lister::parseCellItem("A1: x");
    for (int n = 1; n <= 1000; ++n) {
        progress.showCellStored(state->batch.storeCell(*cell));
        ASSERT_EQ(t.row(1).substr(34),
                  "Page.. 1  Rows.. 1  Cols.. 1  cells.. " + std::to_string(n));
    }
}

namespace {

// Runs of random cells for the status line: the batches printed before, and the cells of a
// row on average (few make batches of 41 rows, many batches of 1001 cells).
struct StatusRunCase {
    int batchesBefore;
    unsigned cellsPerRow;
};

// The status line as its items make it, every item written on every cell.
void writeStatusItemByItem(console::Console& con, const lister::GridlogState& state,
                           lister::CellPlace place) {
    con.plotPoint(5 * place.columnIndex + 33, 2 * place.rowSlot + 49);
    con.moveCursor(1, 35);
    con.writeItem("Page..");
    con.writeNumber(state.batchesPrinted + 1);
    con.writeItem(" Rows..");
    con.writeNumber(place.rowSlot);
    con.writeItem(" Cols..");
    con.writeNumber(state.batch.widestColumn);
    con.writeItem(" cells..");
    con.writeNumber(state.batch.cellCount, console::After::EndLine);
}

}  // namespace

// Past 999 batches the status line no longer fits behind column 35 and wraps item by item;
// with huge page numbers even the items before the count wrap. Over long runs of random
// cells, batch breaks included, the screen must read as if every item had been written for
// every cell.
TEST(GridlogRun, AWrappedStatusLineShowsWhatItsItemsShow) {
    static const auto names = lister::buildColumnNames();
    std::mt19937 random(1000);
    for (const auto c : {StatusRunCase{0, 8}, StatusRunCase{998, 60}, StatusRunCase{1000, 8},
                         StatusRunCase{9999, 60}, StatusRunCase{123456789, 8}}) {
        TestConsole fast;
        TestConsole plain;
        auto fastState = std::make_unique<lister::GridlogState>();
        auto plainState = std::make_unique<lister::GridlogState>();
        fastState->batchesPrinted = plainState->batchesPrinted = c.batchesBefore;
        fast.con.setGraphicsScreen();
        plain.con.setGraphicsScreen();
        lister::HeldProgress fastProgress(fast.con, *fastState);
        lister::HeldProgress plainProgress(plain.con, *plainState);
        fastProgress.showProgressScreen();
        plainProgress.showProgressScreen();
        int row = 1;
        for (int n = 0; n < 8000; ++n) {
            if (random() % c.cellsPerRow == 0) row += 1 + static_cast<int>(random() % 3);
            const std::string item = names[random() % 105] + std::to_string(row) + ": v";
            const auto cell = lister::parseCellItem(item);
            fastProgress.showCellStored(fastState->batch.storeCell(*cell));
            writeStatusItemByItem(plain.con, *plainState, plainState->batch.storeCell(*cell));
            // The status line's rows and the one below, then what they read when they differ.
            const auto rows = [](const TestConsole& t) {
                return t.con.screen().characterPlane().first(4 * console::kColumns);
            };
            if (!std::ranges::equal(rows(fast), rows(plain))) {
                for (int r = 1; r <= 4; ++r)
                    ASSERT_EQ(fast.row(r), plain.row(r)) << c.batchesBefore << ", " << item;
            }
            ASSERT_EQ(fast.con.cursorRow(), plain.con.cursorRow()) << item;
            ASSERT_EQ(fast.con.cursorColumn(), plain.con.cursorColumn()) << item;
            if (fastState->batch.breakDue(fastState->settings.rowsPerPage)) {
                for (auto* state : {fastState.get(), plainState.get()}) {
                    state->batch.setAsideLast();
                    ++state->batchesPrinted;
                    state->batch.clear();
                }
                fastProgress.showProgressScreen();
                plainProgress.showProgressScreen();
                row = 1;
            }
        }
        EXPECT_GT(fastState->batchesPrinted, c.batchesBefore + 3);
    }
}

// While the collecting loop holds the dots and the count back, every showing and key poll,
// and the screen once the loop ends, must find what writing every item of every cell
// leaves there, with status lines that fit and that wrap.
TEST(GridlogRun, HeldDotsAndCountsShowWhatWritingEveryCellShows) {
    static const auto names = lister::buildColumnNames();
    std::mt19937 random(41);
    for (const int lookEvery : {3, 100}) {  // 100: more dots than are held at once
        for (const auto c :
             {StatusRunCase{0, 12}, StatusRunCase{1000, 60}, StatusRunCase{123456789, 60}}) {
            ShowingsBackend heldBackend(lookEvery);
            ShowingsBackend plainBackend(1);
            console::Console held(heldBackend);
            console::Console plain(plainBackend);
            auto heldState = std::make_unique<lister::GridlogState>();
            auto plainState = std::make_unique<lister::GridlogState>();
            heldState->batchesPrinted = plainState->batchesPrinted = c.batchesBefore;
            held.setGraphicsScreen();
            plain.setGraphicsScreen();
            auto heldProgress = std::make_optional<lister::HeldProgress>(held, *heldState);
            lister::HeldProgress plainProgress(plain, *plainState);
            heldProgress->showProgressScreen();
            plainProgress.showProgressScreen();
            int row = 1;
            for (int n = 0; n < 3000; ++n) {
                heldBackend.tick();
                if (random() % c.cellsPerRow == 0) row += 1 + static_cast<int>(random() % 2);
                const auto cell =
                    lister::parseCellItem(names[random() % 105] + std::to_string(row) + ": v");
                heldProgress->showCellStored(heldState->batch.storeCell(*cell));
                writeStatusItemByItem(plain, *plainState, plainState->batch.storeCell(*cell));
                if (random() % 40 == 0) {
                    held.pollKey();
                    plain.pollKey();
                }
                if (heldState->batch.breakDue(heldState->settings.rowsPerPage)) {
                    for (auto* state : {heldState.get(), plainState.get()}) {
                        state->batch.setAsideLast();
                        ++state->batchesPrinted;
                        state->batch.clear();
                    }
                    heldProgress->showProgressScreen();
                    plainProgress.showProgressScreen();
                    row = 1;
                }
            }
            heldProgress.reset();
            for (int r = 1; r <= 4; ++r)
                EXPECT_EQ(held.screen().rowText(r), plain.screen().rowText(r)) << r;
            EXPECT_TRUE(screenPicture(held.screen()) == screenPicture(plain.screen()))
                << lookEvery << ", " << c.batchesBefore;
            EXPECT_TRUE(heldBackend.showingsAmong(plainBackend.showings))
                << lookEvery << ", " << c.batchesBefore;
            EXPECT_GT(heldBackend.showings.size(), 3000u / lookEvery / 2);
        }
    }
}

// What the command says once the screens are gone comes from the run's record: the pages
// printed, or why a page too narrow for a cell printed none. Esc before the first batch
// leaves nothing to say.
TEST(GridlogRun, TheRunKeepsWhatItsLastLineSays) {
    const struct {
        const char* what;
        std::string keys;
        int pages;
        const char* report;
    } cases[] = {
        {"two slices of one batch", std::string(kDefaults) + "LIST<Enter>", 2,
         "2 pages appended to lpt1.out (lptpdf lpt1.out draws them as PDF)"},
        {"a page narrower than a cell", "15<Enter>4<Enter><Enter>LIST<Enter>", 0,
         "nothing could be printed: a page 4 characters wide has no room for a cell 15 "
         "characters wide"},
        {"Esc before the first batch", std::string(kDefaults) + "LIST<Enter><Esc>", 0, ""},
    };
    for (const auto& c : cases) {
        GridlogRun t(cellLines(3, 9), c.keys);
        const auto kept = std::make_unique<lister::GridlogState>();  // a large record
        const lister::GridlogState& state = *kept;
        EXPECT_EQ(t.con.run([&] { lister::runGridlog(t.con, *kept); }), 0) << c.what;
        EXPECT_EQ(state.pagesPrinted, c.pages) << c.what;
        std::string report = lister::whyNothingPrinted(state);
        if (report.empty()) report = lister::pagesReport(state.pagesPrinted, "lpt1.out", false);
        EXPECT_EQ(report, c.report) << c.what;
    }
}
