// The console's printer: its file, appended to at the end of the run, and a full one.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/TestConsole.h"

using console::After;

TEST(Printer, TheConsolePrinterAppendsToItsFileAtTheEndOfTheRun) {
    testing_support::TempDir dir;
    dir.write("lpt1.out", "earlier\r\n");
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
    std::filesystem::create_symlink("/dev/full", dir.path() / "lpt1.out");
    console::MemoryBackend backend;
    console::ConsoleSetup setup;
    setup.startDirectory = dir.path();
    console::Console con(backend, setup);
    EXPECT_NE(con.run([&] { con.printer().writeItem("page", After::EndLine); }), 0);
    EXPECT_EQ(backend.report(), (dir.path() / "lpt1.out").string() +
                                    ": no room left on the disk (Out of Paper, error 27)");
}
