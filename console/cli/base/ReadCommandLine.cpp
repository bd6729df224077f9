// --help, --version and wrong arguments.
#include "console/cli/base/ReadCommandLine.h"

#include <cstdio>
#include <string>
#include <vector>

#include "console/cli/base/Messages.h"

namespace console {

namespace {

void print(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

}  // namespace

std::variant<int, Arguments> readCommandLine(int argc, const char* const* argv,
                                             const ProgramInfo& info) {
    std::vector<OptionSpec> specs{{"help", false}, {"version", false}};
    specs.insert(specs.end(), info.options.begin(), info.options.end());
    try {
        // Parsing comes first, so an argument that raises ArgumentError is refused even when
        // --help stands beside it.
        Arguments arguments(argc, argv, specs);
        if (arguments.has("help") || arguments.has("version")) {
            // argc counts the program's name, so 2 means one argument. "--help --version" makes it
            // 3 and is refused before anything reaches standard output.
            if (argc != 2) return refuseArguments(info, "--help and --version stand alone");
            if (arguments.has("help")) {
                print(stdout, info.usage);
            } else {
                print(stdout, std::string(info.name) + " " + std::string(info.version) + "\n" +
                                  kLicenceLine + "\n");
            }
            return 0;
        }
        return arguments;
    } catch (const ArgumentError& error) {
        return refuseArguments(info, error.what());
    }
}

int refuseArguments(const ProgramInfo& info, std::string_view why) {
    // The reason passes through say(), which escapes what it quotes from the command line; the
    // hint carries no "PROGRAM: " prefix, so it is written directly.
    say(info.name, why);
    print(stderr, helpHint(info.name) + "\n");
    return 2;
}

}  // namespace console
