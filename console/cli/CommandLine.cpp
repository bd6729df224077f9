// --help, --version, wrong arguments and the check for a terminal.
#include "console/cli/CommandLine.h"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace console {

namespace {
void print(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}
}  // namespace

std::optional<int> handleCommandLine(int argc, const char* const* argv, const ProgramInfo& info) {
    const std::string name(info.name);
    if (argc > 1) {
        const std::string_view argument = argv[1];
        if (argc == 2 && (argument == "--help" || argument == "-h")) {
            print(stdout, info.usage);
            return 0;
        }
        if (argc == 2 && argument == "--version") {
            std::printf("%s %.*s\n", name.c_str(), static_cast<int>(info.version.size()),
                        info.version.data());
            return 0;
        }
        std::fprintf(stderr, "%s: unexpected argument '%s' (try '%s --help')\n", name.c_str(),
                     argv[1], name.c_str());
        return 2;
    }
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fprintf(stderr, "%s: needs a terminal on standard input and output\n", name.c_str());
        return 1;
    }
    return std::nullopt;
}

}  // namespace console
