// The one voice of the three programs on standard error. Every line is "PROGRAM: TEXT":
// what went wrong, as "PROGRAM: FILE: what went wrong" (lower case, no closing period, the
// host's reason in the words of HostReason.h), or what a run wrote, once, when it is done.
// Wrong arguments get a second line, "Try 'PROGRAM --help'.". Counts say "1 page" and
// "2 pages". Whatever a line quotes from input is shown by shownBytes(), so that no byte of
// it reaches the terminal raw.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace console {

// "PROGRAM: TEXT" and its line end, the text shown by shownBytes().
std::string messageLine(std::string_view program, std::string_view text);

// Writes messageLine() on standard error, in one piece.
void say(std::string_view program, std::string_view text);

// "FILE: what": a failure that belongs to a file (or to standard input or output).
std::string aboutFile(std::string_view file, std::string_view what);

// The line that follows the message of wrong arguments: "Try 'PROGRAM --help'.".
std::string helpHint(std::string_view program);

// The count and its word: "0 pages", "1 page", "2 pages".
std::string counted(std::int64_t count, std::string_view one, std::string_view many);

// The messages of wrong arguments, alike in every program.
std::string unknownOption(std::string_view option);         // "unknown option '--bogus'"
std::string unexpectedArgument(std::string_view argument);  // "unexpected argument 'c'"
// "--rows takes a whole number from -32768 to 32767, not 'abc'"
std::string wrongValue(std::string_view option, std::string_view wanted, std::string_view value);

}  // namespace console
