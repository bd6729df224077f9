// What a program does with its Unix command line before it starts: --help, -h and
// --version answer as Unix users expect, a command line that does not fit is refused with a
// hint, and a run on the screens without a terminal says so instead of drawing into a pipe.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "console/cli/Arguments.h"

namespace console {

inline constexpr const char* kLicenceLine =
    "Copyright (c) 2026 the project's authors. MIT License.";

struct ProgramInfo {
    std::string_view name;                // "sliceup"
    std::string_view version;             // "1.0.0"
    std::string_view usage;               // the --help text
    std::span<const OptionSpec> options;  // besides --help and --version
};

// The arguments for the program to read, or the exit status when the run ends here: 0
// after --help or --version, 2 (with a one-line hint on standard error) for an argument
// that does not fit.
std::variant<int, Arguments> readCommandLine(int argc, const char* const* argv,
                                             const ProgramInfo& info);

// Refuses arguments the program found wrong: the one-line hint, and status 2.
int refuseArguments(const ProgramInfo& info, std::string_view why);

// Status 1, with a message, when standard input or output is not a terminal; nothing when
// the screens can start.
std::optional<int> checkTerminal(const ProgramInfo& info);

}  // namespace console
