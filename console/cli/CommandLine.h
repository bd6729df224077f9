// What a program does with its Unix command line before it takes over the terminal: the
// programs themselves take no arguments, but --help and --version answer as Unix users
// expect, and a run without a terminal says so instead of drawing into a pipe.
#pragma once

#include <optional>
#include <string_view>

namespace console {

struct ProgramInfo {
    std::string_view name;     // "sliceup"
    std::string_view version;  // "1.0.0"
    std::string_view usage;    // the --help text
};

// The exit status when the run ends here (help, version, a wrong argument, no terminal);
// nothing when the program should start.
std::optional<int> handleCommandLine(int argc, const char* const* argv, const ProgramInfo& info);

}  // namespace console
