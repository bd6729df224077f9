// The printer file: appending, opening on the first byte, and the codes of its failures.
#include <gtest/gtest.h>

#include "console/files/FileSink.h"
#include "console/printer/Printer.h"
#include "console/values/ConsoleError.h"
#include "tests/support/CodeOf.h"
#include "tests/support/TempDir.h"

using console::FileSink;
using testing_support::TempDir;

namespace {
std::optional<console::ConsoleError> failureOfWriting(const std::filesystem::path& path) {
    FileSink sink(path);
    return testing_support::failureOf([&] {
        sink.write("bytes");
        sink.flush();
    });
}
int codeOfWriting(const std::filesystem::path& path) {
    const auto failure = failureOfWriting(path);
    return failure ? codeNumber(failure->code()) : 0;
}
}  // namespace

TEST(FileSink, AppendsAndOpensOnTheFirstByte) {
    TempDir dir;
    {
        FileSink sink(dir.path() / "new.out");
        sink.write("");
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "new.out"));
    }
    dir.write("lpt1.out", "old");
    {
        FileSink sink(dir.path() / "lpt1.out");
        sink.write("new");
        sink.write(std::string("\x0c\0", 2));
    }
    EXPECT_EQ(dir.read("lpt1.out"), std::string("oldnew\x0c\0", 8));
}

// Thousands of pieces go through the writer thread, in order, after what the file held;
// each comes back empty for the next.
TEST(FileSink, ManyPiecesArriveInOrder) {
    TempDir dir;
    dir.write("lpt1.out", "earlier\r\n");
    std::string expected = "earlier\r\n";
    {
        FileSink sink(dir.path() / "lpt1.out");
        for (int i = 0; i < 5000; ++i) {
            std::string piece = "PIECE " + std::to_string(i) + std::string(1000, 'x') + "\r\n";
            expected += piece;
            sink.take(piece);
            ASSERT_TRUE(piece.empty());
        }
        sink.flush();
    }
    const std::string file = dir.read("lpt1.out");
    EXPECT_EQ(file.size(), expected.size());
    EXPECT_TRUE(file == expected);
}

// A run from a script adds all its pages or none: without keep(), the file is left as it
// was, and one the sink made is gone again.
TEST(FileSink, OnlyWhatARunKeepsStays) {
    TempDir dir;
    dir.write("lpt1.out", "old");
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "kept" : "not kept");
        for (const char* name : {"lpt1.out", "new.out"}) {
            FileSink sink(dir.path() / name, console::HostWait::plain(),
                          FileSink::Keeping::OnlyIfKept);
            sink.write(std::string(3 << 20, 'p'));
            sink.flush();
            if (kept) sink.keep();
        }
        EXPECT_EQ(dir.read("lpt1.out").size(), kept ? 3 + (3 << 20) : 3);
        EXPECT_EQ(std::filesystem::exists(dir.path() / "new.out"), kept);
        dir.write("lpt1.out", "old");
    }
    EXPECT_EQ(FileSink(dir.path() / "lpt1.out").name(), (dir.path() / "lpt1.out").string());
    EXPECT_EQ(FileSink("-").name(), "standard output");
    EXPECT_TRUE(FileSink("-").toStandardOutput());
}

TEST(FileSink, FailuresGiveTheirCodes) {
    TempDir dir;
    std::filesystem::create_symlink("/dev/full", dir.path() / "full.out");
    EXPECT_EQ(codeOfWriting(dir.path() / "full.out"), 27);              // Out of Paper
    EXPECT_EQ(codeOfWriting(dir.path() / "missing" / "lpt1.out"), 25);  // Device Fault
    EXPECT_EQ(codeOfWriting(dir.path()), 25);                           // a folder
    EXPECT_EQ(codeOfWriting(dir.path() / "fine.out"), 0);
    // Opening the printer and writing to it fail alike as printing, whatever their words.
    for (const auto& path : {dir.path() / "full.out", dir.path() / "missing" / "lpt1.out"}) {
        const auto failure = failureOfWriting(path);
        ASSERT_TRUE(failure) << path;
        EXPECT_EQ(failure->operation(), console::Operation::Print) << path;
        EXPECT_EQ(failure->file().name, path.string());
    }
}

// The printer's pieces to the file: the small first ones, the large ones the writer gives
// back, and the last one written at the end, for printouts of every length. The file gets
// exactly what a printer into memory gathers.
TEST(FileSink, APrinterOnTheFileGetsEveryByteInOrder) {
    for (const int lines : {3, 2'000, 60'000}) {
        SCOPED_TRACE(std::to_string(lines) + " lines");
        TempDir dir;
        console::MemorySink memory;
        {
            FileSink sink(dir.path() / "lpt1.out");
            console::Printer onFile(sink);
            console::Printer inMemory(memory);
            for (console::Printer* printer : {&onFile, &inMemory}) {
                printer->setWidthUnlimited();
                for (int i = 0; i < lines; ++i) {
                    printer->writeItem("line " + std::to_string(i));
                    if (i % 7 == 0) printer->writeItem(std::string(300 + i % 500, 'x'));
                    printer->endLine();
                }
                printer->flush();
            }
        }
        const std::string file = dir.read("lpt1.out");
        ASSERT_EQ(file.size(), memory.bytes().size());
        EXPECT_TRUE(file == memory.bytes());
    }
}
