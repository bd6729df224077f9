// A console on the in-memory backend over a fresh temporary start directory, with a fixed
// date and the printer captured in memory; the folder is removed afterwards.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "console/Console.h"
#include "console/memory/MemoryBackend.h"
#include "tests/support/CodeOf.h"
#include "tests/support/TempDir.h"

namespace testing_support {

// Where the printer's bytes go: into `printer`, or, as in a real run, to the printer file
// lpt1.out in the start directory.
enum class PrinterOutput { Memory, File };

struct TestConsole {
    explicit TestConsole(std::string_view keys = {}, bool graphics = true,
                         PrinterOutput output = PrinterOutput::Memory)
        : printerOutput(output), backend(keys, graphics), con(backend, setup()) {}

    console::ConsoleSetup setup() {
        console::ConsoleSetup s;
        s.startDirectory = dir.path();
        s.date = [] { return console::Date{1985, 3, 14}; };
        s.printerSink = printerOutput == PrinterOutput::Memory ? &printer : nullptr;
        // A pipe or FIFO that stalls is given up soon: no test waits long for it.
        s.waitLimits.stall = std::chrono::milliseconds(300);
        s.waitLimits.ending = std::chrono::milliseconds(300);
        return s;
    }
    std::string row(int r) const { return con.screen().rowText(r); }
    console::Cell cell(int r, int c) const { return con.screen().cellAt(r, c); }

    TempDir dir;  // declared first: it outlives the console
    PrinterOutput printerOutput;
    console::MemorySink printer;
    console::MemoryBackend backend;
    console::Console con;
};

}  // namespace testing_support
