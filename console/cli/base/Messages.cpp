// The forms of the programs' lines on standard error.
#include "console/cli/base/Messages.h"

#include <cstdio>

#include "console/cli/base/ShownBytes.h"

namespace console {

std::string messageLine(std::string_view program, std::string_view text) {
    std::string line(program);
    line += ": ";
    // Only the text is escaped, and before the line end is added: a line feed inside it becomes
    // \x0a, so the message stays one line. The program's name goes in as given.
    line += shownBytes(text);
    line += '\n';
    return line;
}

void say(std::string_view program, std::string_view text) {
    const std::string line = messageLine(program, text);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

std::string aboutFile(std::string_view file, std::string_view what) {
    std::string text(file);
    text += ": ";
    text += what;
    return text;
}

std::string helpHint(std::string_view program) {
    return "Try '" + std::string(program) + " --help'.";
}

std::string counted(std::int64_t count, std::string_view one, std::string_view many) {
    // Only 1 takes the first word; 0 and negative counts take the second.
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string unknownOption(std::string_view option) {
    return "unknown option '" + std::string(option) + "'";
}

std::string unexpectedArgument(std::string_view argument) {
    return "unexpected argument '" + std::string(argument) + "'";
}

// The value is quoted raw here, as in the two functions above; its control bytes are escaped only
// when the text passes through messageLine().
std::string wrongValue(std::string_view option, std::string_view wanted, std::string_view value) {
    return std::string(option) + " takes " + std::string(wanted) + ", not '" + std::string(value) +
           "'";
}

}  // namespace console
