// The printer: column count, line ends, zones, tabs, the line width, and the gathering of
// bytes into large pieces for its sink.
#include <gtest/gtest.h>

#include "console/printer/Printer.h"
#include "tests/support/TestConsole.h"

using console::After;
using console::MemorySink;
using console::Printer;

namespace {

// The count must not be negative, since it turns into an unsigned size.
std::string blanks(int n) {
    return std::string(n, ' ');
}

// A sink that gathers like a file does and remembers the size of every piece.
struct PieceSink : console::ByteSink {
    // The sizes show how the printer cut its output, the joined bytes that nothing was lost or
    // reordered in cutting.
    std::vector<std::size_t> pieces;
    std::string bytes;
    void write(std::string_view piece) override {
        pieces.push_back(piece.size());
        bytes.append(piece);
    }
    void flush() override {}
};

}  // namespace

TEST(Printer, Tabs) {
    struct Case {
        const char* before;
        int column;
        std::string printed;  // after `before`
        int columnAfter;
    };
    // The wrap goes by 255, not 256: column 256 becomes 1, 258 becomes 3, and 300 becomes 45,
    // reached by 44 blanks. Four characters leave the printer at column 5, so a tab to 5 prints
    // nothing.
    const Case cases[] = {
        // More than n - 1 characters already stand there: the line ends first.
        {"abcdefghijkl", 10, "\r\n" + blanks(9), 10},
        {"abcd", 10, blanks(5), 10},
        {"abcd", 5, "", 5},
        {"", 0, "", 1},
        {"", -4, "", 1},
        {"abc", 0, "\r\n", 1},
        // Above 255 the column wraps round.
        {"", 255, blanks(254), 255},
        {"", 256, "", 1},
        {"", 300, blanks(44), 45},
        {"abc", 258, "\r\n" + blanks(2), 3},
        // Control bytes take no column; a carriage return starts the count again.
        {"\x0c\x0f", 3, blanks(2), 3},
        {"abcdef\r", 3, blanks(2), 3},
    };
    for (const auto& c : cases) {
        MemorySink sink;
        Printer printer(sink);
        // At the starting width of 80 the far tabs would wrap at the width, hiding the wrap at
        // 255.
        printer.setWidthUnlimited();
        printer.writeItem(c.before);
        printer.tabTo(c.column);
        EXPECT_EQ(sink.bytes(), c.before + c.printed) << c.before << " tab " << c.column;
        EXPECT_EQ(printer.column(), c.columnAfter) << c.before << " tab " << c.column;
    }
}

TEST(Printer, ZonesAndLineEnds) {
    struct Case {
        const char* before;
        std::string printed;
    };
    // Zones are 14 columns wide and start at 1, 15, 29 and so on. After 14 characters the printer
    // already stands at 15, a zone start, so it moves a whole zone on to 29; after 15 it stands at
    // 16 and needs 13 blanks.
    const Case cases[] = {
        {"", blanks(14)},  // the start of a line
        {"abc", blanks(11)},  {"abcdefghijklmn", blanks(14)}, {"abcdefghijklmno", blanks(13)},
        {"\x0c", blanks(14)}, {"abc\r", blanks(14)},
    };
    for (const auto& c : cases) {
        MemorySink sink;
        Printer printer(sink);
        printer.writeItem(c.before, After::Zone);
        EXPECT_EQ(sink.bytes(), c.before + c.printed) << c.before;
    }
    MemorySink sink;
    Printer printer(sink);
    printer.writeItem("Date: ", After::Stay);
    printer.writeItem("x", After::EndLine);
    // The control byte takes no column, yet ending the line still prints CR LF after it.
    printer.writeItem("\x0e");
    printer.endLine();
    EXPECT_EQ(sink.bytes(), "Date: x\r\n\x0e\r\n");
    EXPECT_EQ(printer.column(), 1);
}

TEST(Printer, WidthOf80UntilMadeUnlimited) {
    MemorySink sink;
    Printer printer(sink);
    // The line breaks after the 80th character; the other 5 stand on the next line, leaving column
    // 6.
    printer.writeItem(std::string(85, 'x'));
    EXPECT_EQ(sink.bytes(), std::string(80, 'x') + "\r\n" + std::string(5, 'x'));
    EXPECT_EQ(printer.column(), 6);
    // Within the width a tab beyond it wraps at the width.
    printer.endLine();
    // From column 1, column 100 less the width of 80 gives column 20.
    printer.tabTo(100);
    EXPECT_EQ(printer.column(), 20);

    // Within the width the last zone starts at column 57, as on the screen.
    MemorySink zones;
    Printer zoned(zones);
    // 42 characters end at column 43, itself a zone start, so 14 blanks lead to 57. The next zone
    // would start at 71 and have only 10 columns left, so the second item ends the line instead.
    zoned.writeItem(std::string(42, 'z'), After::Zone);
    zoned.writeItem("", After::Zone);
    EXPECT_EQ(zones.bytes(), std::string(42, 'z') + blanks(14) + "\r\n");

    MemorySink wide;
    Printer unlimited(wide);
    unlimited.setWidthUnlimited();
    // The column has passed 100, so the tab starts a new line and prints 99 blanks. From column
    // 100 the next zone starts at 113 (8 zones of 14, plus 1), which takes 13 blanks; without a
    // width there is no last zone.
    unlimited.writeItem(std::string(300, 'y'));
    unlimited.tabTo(100);
    unlimited.writeItem("", After::Zone);
    EXPECT_EQ(wide.bytes(), std::string(300, 'y') + "\r\n" + blanks(99) + blanks(13));
}

TEST(Printer, ControlBytesDoNotCountTowardsTheWidth) {
    MemorySink sink;
    Printer printer(sink);
    // The line ends right after the 80th x, without waiting for another character. Had the two
    // control bytes counted, it would have ended two characters earlier.
    printer.writeItem("\x0c\x0f" + std::string(80, 'x'));
    EXPECT_EQ(sink.bytes(), "\x0c\x0f" + std::string(80, 'x') + "\r\n");
}

TEST(Printer, GathersBytesIntoLargePieces) {
    PieceSink sink;
    {
        Printer printer(sink);
        printer.setWidthUnlimited();
        // Each line is 12 bytes and a CR LF, so 280000 bytes in all. That holds four pieces of 64
        // KiB (262144 bytes) and a remainder, which stays in the printer until the flush.
        for (int i = 0; i < 20000; ++i)
            printer.writeItem("twelve bytes", After::EndLine);
        EXPECT_LE(sink.pieces.size(), 4u);
        for (std::size_t piece : sink.pieces)
            EXPECT_GE(piece, 64u * 1024);
        printer.flush();
        EXPECT_EQ(sink.bytes.size(), 20000u * 14);
        printer.writeItem("last");
    }  // the printer passes on what it still holds when it goes
    EXPECT_EQ(sink.bytes.substr(sink.bytes.size() - 4), "last");
}

TEST(Printer, AFailingSinkRaisesItsCodeOnceAndLosesNoLaterBytes) {
    struct FullSink : PieceSink {
        bool full = true;
        // Throws before recording anything, so a refused piece leaves no trace in the bytes.
        void write(std::string_view piece) override {
            if (full) throw console::ConsoleError(console::err::OutOfPaper);
            PieceSink::write(piece);
        }
    } sink;
    Printer printer(sink);
    // Four bytes are too few to be passed on at once, so the sink's error is met in the flush,
    // inside the try.
    printer.writeItem("lost");
    try {
        printer.flush();
        FAIL();
    } catch (const console::ConsoleError& error) {
        EXPECT_EQ(error.code(), 27);
    }
    sink.full = false;
    printer.writeItem("kept");
    printer.flush();
    // The refused bytes were dropped, not kept for another attempt: a later flush neither raises
    // the error again nor prints "lost".
    EXPECT_EQ(sink.bytes, "kept");
}

TEST(Printer, TheConsolePrinterAppendsToItsFileAtTheEndOfTheRun) {
    testing_support::TempDir dir;
    dir.write("lpt1.out", "earlier\r\n");
    // Each pass makes a new console on the same folder, so the second line shows that a run adds
    // to what an earlier one left.
    for (const char* line : {"one", "two"}) {
        console::MemoryBackend backend;
        console::ConsoleSetup setup;
        setup.startDirectory = dir.path();
        console::Console con(backend, setup);
        EXPECT_EQ(con.run([&] { con.printer().writeItem(line, After::EndLine); }), 0);
    }
    EXPECT_EQ(dir.read("lpt1.out"), "earlier\r\none\r\ntwo\r\n");
}

TEST(Printer, AFullPrinterFileEndsTheRunWithOutOfPaper) {
    testing_support::TempDir dir;
    // The link lets the printer file open normally and then refuse its bytes as a full disk would.
    std::filesystem::create_symlink("/dev/full", dir.path() / "lpt1.out");
    console::MemoryBackend backend;
    console::ConsoleSetup setup;
    setup.startDirectory = dir.path();
    console::Console con(backend, setup);
    // The error does not leave run() as an exception: it becomes a result other than 0 and the
    // report checked below.
    EXPECT_NE(con.run([&] { con.printer().writeItem("page", After::EndLine); }), 0);
    EXPECT_EQ(backend.report(), "Out of Paper (error 27, printing)");
}
