// A console on the in-memory backend over a fresh temporary start directory, with a fixed
// date and the printer captured in memory; the folder is removed afterwards.
#pragma once

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "console/Console.h"
#include "console/memory/MemoryBackend.h"

namespace testing_support {

class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "slgl-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

    // Writes a host file (creating its folder) with exactly these bytes.
    void write(const std::string& relative, std::string_view bytes) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string read(const std::string& relative) const {
        std::ifstream in(path_ / relative, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void mkdir(const std::string& relative) const {
        std::filesystem::create_directories(path_ / relative);
    }
    // A drive that a file screen can list, and so take as the output drive: its folder with
    // one file, KEEP.TXT, in it.
    void makeListableDrive(char drive) const { write(std::string(1, drive) + "/KEEP.TXT", "x"); }

  private:
    std::filesystem::path path_;
};

// The code of the console error an action raises, 0 when it raises none.
inline int codeOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const console::ConsoleError& e) {
        return e.code();
    }
    return 0;
}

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
