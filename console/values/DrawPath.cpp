// Reading a drawing path into its lines; the whole path is checked before anything is drawn.
#include "console/values/DrawPath.h"

#include "console/screen/AsciiCase.h"
#include "console/values/ConsoleError.h"
#include "console/values/ErrorCode.h"

namespace console {

namespace {

constexpr int kLargestCount = 32767;

bool isSeparator(char ch) {
    return ch == ' ' || ch == ';';
}
bool isDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// Marked noreturn so that direction() may end in its default case without returning a value.
[[noreturn]] void malformed() {
    throw ConsoleError(err::IllegalFunctionCall, Operation::Draw, {}, "drawing path");
}

// The count stays 0 here and is set by parseDrawPath; up is dy -1, so y grows downward.
PathLine direction(char letter) {
    switch (asciiLower(letter)) {
        case 'u':
            return {0, -1, 0};
        case 'd':
            return {0, 1, 0};
        case 'l':
            return {-1, 0, 0};
        case 'r':
            return {1, 0, 0};
        default:
            malformed();
    }
}

}  // namespace

std::vector<PathLine> parseDrawPath(std::string_view commands) {
    std::vector<PathLine> lines;
    std::size_t i = 0;
    // Semicolons are not skipped here: "U 5" moves five points, but in "U;5" the U moves one and
    // the 5 then raises the error as an unknown command.
    const auto skipBlanks = [&] {
        while (i < commands.size() && commands[i] == ' ')
            ++i;
    };
    while (i < commands.size()) {
        if (isSeparator(commands[i])) {
            ++i;
            continue;
        }
        PathLine line = direction(commands[i++]);
        skipBlanks();
        if (i < commands.size() && isDigit(commands[i])) {
            long count = 0;
            while (i < commands.size() && isDigit(commands[i])) {
                count = count * 10 + (commands[i++] - '0');
                // Checked after each digit, so count never passes 327679 and cannot overflow
                // however many digits follow. A count of 0 is accepted.
                if (count > kLargestCount) malformed();
            }
            line.count = static_cast<int>(count);
        } else {
            line.count = 1;
        }
        lines.push_back(line);
    }
    // Empty when the text holds only separators or nothing.
    return lines;
}

}  // namespace console
