// --help, --version, wrong arguments and the check for a terminal.
#include "console/cli/CommandLine.h"

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace console {

namespace {

// Written by length, because a string_view need not end in a zero byte.
void print(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

}  // namespace

std::variant<int, Arguments> readCommandLine(int argc, const char* const* argv,
                                             const ProgramInfo& info) {
    // The two common options come first, so the lookup finds them before a program's own option of
    // the same name. The table may go when this function returns, since Arguments copies the names
    // and values it keeps.
    std::vector<OptionSpec> specs{{"help", false}, {"version", false}};
    specs.insert(specs.end(), info.options.begin(), info.options.end());
    try {
        Arguments arguments(argc, argv, specs);
        if (arguments.has("help") || arguments.has("version")) {
            // A count of 2 is the program's name and one argument, so "--help" with an operand or
            // with "--version" is refused.
            if (argc != 2) return refuseArguments(info, "--help and --version stand alone");
            if (arguments.has("help")) {
                print(stdout, info.usage);
            } else {
                std::printf("%.*s %.*s\n%s\n", static_cast<int>(info.name.size()), info.name.data(),
                            static_cast<int>(info.version.size()), info.version.data(),
                            kLicenceLine);
            }
            return 0;
        }
        return arguments;
    } catch (const ArgumentError& error) {
        return refuseArguments(info, error.what());
    }
}

// Only returns the status; ending the run is left to the caller. The name is copied because "%s"
// needs a terminated string.
int refuseArguments(const ProgramInfo& info, std::string_view why) {
    const std::string name(info.name);
    std::fprintf(stderr, "%s: %.*s (try '%s --help')\n", name.c_str(), static_cast<int>(why.size()),
                 why.data(), name.c_str());
    return 2;
}

std::optional<int> checkTerminal(const ProgramInfo& info) {
    // Both ends must be terminals: redirecting either one gives status 1.
    if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) return std::nullopt;
    std::fprintf(stderr, "%.*s: needs a terminal on standard input and output\n",
                 static_cast<int>(info.name.size()), info.name.data());
    return 1;
}

}  // namespace console
