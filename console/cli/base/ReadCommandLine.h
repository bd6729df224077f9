// What a program does with its Unix command line before it starts: --help, -h and
// --version answer as Unix users expect, and a command line that does not fit is refused
// with its reason and the hint to --help.
#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "console/cli/base/Arguments.h"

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
// after --help or --version, 2 (with the refusal of refuseArguments) for an argument that
// does not fit.
std::variant<int, Arguments> readCommandLine(int argc, const char* const* argv,
                                             const ProgramInfo& info);

// Refuses arguments the program found wrong: "PROGRAM: why", then "Try 'PROGRAM --help'."
// on standard error, and status 2.
int refuseArguments(const ProgramInfo& info, std::string_view why);

}  // namespace console
