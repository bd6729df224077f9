// The printer: column count, line ends, zones, tabs, the line width, and the gathering of
// bytes into large pieces for its sink.
#include <gtest/gtest.h>

#include <random>

#include "console/printer/ByteSink.h"
#include "console/printer/Printer.h"
#include "console/values/ConsoleError.h"

using console::After;
using console::MemorySink;
using console::Printer;

namespace {

std::string blanks(int n) {
    return std::string(n, ' ');
}

// A sink that gathers like a file does and remembers the size of every piece.
struct PieceSink : console::ByteSink {
    explicit PieceSink(std::size_t gathered = 64 * 1024) : gathered(gathered) {}
    std::vector<std::size_t> pieces;
    std::string bytes;
    std::size_t gathered;
    void write(std::string_view piece) override {
        pieces.push_back(piece.size());
        bytes.append(piece);
    }
    void flush() override {}
    std::size_t bufferSize() const override { return gathered; }
};

}  // namespace

TEST(Printer, Tabs) {
    struct Case {
        const char* before;
        int column;
        std::string printed;  // after `before`
        int columnAfter;
    };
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
    printer.writeItem("\x0e");
    printer.endLine();
    EXPECT_EQ(sink.bytes(), "Date: x\r\n\x0e\r\n");
    EXPECT_EQ(printer.column(), 1);
}

TEST(Printer, WidthOf80UntilMadeUnlimited) {
    MemorySink sink;
    Printer printer(sink);
    printer.writeItem(std::string(85, 'x'));
    EXPECT_EQ(sink.bytes(), std::string(80, 'x') + "\r\n" + std::string(5, 'x'));
    EXPECT_EQ(printer.column(), 6);
    // Within the width a tab beyond it wraps at the width.
    printer.endLine();
    printer.tabTo(100);
    EXPECT_EQ(printer.column(), 20);

    // Within the width the last zone starts at column 57, as on the screen.
    MemorySink zones;
    Printer zoned(zones);
    zoned.writeItem(std::string(42, 'z'), After::Zone);
    zoned.writeItem("", After::Zone);
    EXPECT_EQ(zones.bytes(), std::string(42, 'z') + blanks(14) + "\r\n");

    MemorySink wide;
    Printer unlimited(wide);
    unlimited.setWidthUnlimited();
    unlimited.writeItem(std::string(300, 'y'));
    unlimited.tabTo(100);
    unlimited.writeItem("", After::Zone);
    EXPECT_EQ(wide.bytes(), std::string(300, 'y') + "\r\n" + blanks(99) + blanks(13));
}

TEST(Printer, ControlBytesDoNotCountTowardsTheWidth) {
    MemorySink sink;
    Printer printer(sink);
    printer.writeItem("\x0c\x0f" + std::string(80, 'x'));
    EXPECT_EQ(sink.bytes(), "\x0c\x0f" + std::string(80, 'x') + "\r\n");
}

TEST(Printer, GathersBytesIntoLargePieces) {
    PieceSink sink;
    {
        Printer printer(sink);
        printer.setWidthUnlimited();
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

// Lines put together in place (and rooms kept in part) print exactly what writing the same
// bytes as items prints, among items, tabs and line ends, with and without a line width,
// however the sink gathers.
TEST(Printer, ALineBuiltInPlacePrintsAsTheSameItem) {
    std::mt19937 random(27);
    const auto upTo = [&](int most) { return static_cast<int>(random() % (most + 1)); };
    const auto someText = [&](int most) {
        std::string text(static_cast<std::size_t>(upTo(most)), ' ');
        for (char& ch : text)
            ch = upTo(9) == 0 ? static_cast<char>(upTo(31)) : static_cast<char>('!' + upTo(93));
        return text;
    };
    for (int round = 0; round < 200; ++round) {
        PieceSink inPlace(static_cast<std::size_t>(upTo(3) == 0 ? 0 : upTo(4000)));
        PieceSink asItems(inPlace.gathered);
        Printer printer(inPlace);
        Printer reference(asItems);
        if (round % 2 == 0) {
            printer.setWidthUnlimited();
            reference.setWidthUnlimited();
        }
        for (int step = 0; step < 300; ++step) {
            switch (upTo(4)) {
                case 0: {
                    const std::string text = someText(40);
                    printer.writeItem(text, After::Zone);
                    reference.writeItem(text, After::Zone);
                    break;
                }
                case 1: {
                    const int column = upTo(300) - 20;
                    printer.tabTo(column);
                    reference.tabTo(column);
                    break;
                }
                case 2:
                    printer.endLine();
                    reference.endLine();
                    break;
                default: {
                    // Written over in parts, some left blank, as a page line is.
                    std::string line(static_cast<std::size_t>(upTo(200)), ' ');
                    char* room = printer.lineRoom(line.size());
                    for (int part = upTo(5); part > 0 && !line.empty(); --part) {
                        const std::string text = someText(30);
                        const auto at =
                            static_cast<std::size_t>(upTo(static_cast<int>(line.size()) - 1));
                        const std::size_t count = std::min(text.size(), line.size() - at);
                        line.replace(at, count, text, 0, count);
                        std::copy_n(text.begin(), count, room + at);
                    }
                    // A room may keep only its start: the rest is never printed.
                    if (upTo(2) == 0) {
                        line.resize(static_cast<std::size_t>(upTo(static_cast<int>(line.size()))));
                        printer.keepRoom(line.size());
                    }
                    reference.writeItem(line);
                    break;
                }
            }
            // Now and then only, so that most rooms are printed by the call that follows.
            if (upTo(4) == 0) {
                ASSERT_EQ(printer.column(), reference.column()) << round << ", step " << step;
            }
        }
        printer.flush();
        reference.flush();
        ASSERT_EQ(inPlace.bytes, asItems.bytes) << "round " << round;
    }
}

TEST(Printer, AFailingSinkRaisesItsCodeOnceAndLosesNoLaterBytes) {
    struct FullSink : PieceSink {
        bool full = true;
        void write(std::string_view piece) override {
            if (full)
                throw console::ConsoleError(console::err::OutOfPaper, console::Operation::Print);
            PieceSink::write(piece);
        }
    } sink;
    Printer printer(sink);
    printer.writeItem("lost");
    try {
        printer.flush();
        FAIL();
    } catch (const console::ConsoleError& error) {
        EXPECT_EQ(codeNumber(error.code()), 27);
    }
    sink.full = false;
    printer.writeItem("kept");
    printer.flush();
    EXPECT_EQ(sink.bytes, "kept");
}
