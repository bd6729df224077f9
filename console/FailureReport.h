// The report of a failure that ends a run with no handler installed: the line the screen
// shows, and the line for standard error once the terminal is restored.
#pragma once

#include <string>

#include "console/values/ConsoleError.h"

namespace console {

// The console's message, its code, the statement and what was being done:
// "File not found (error 53, opening B:X.PRN)".
std::string screenReport(const ConsoleError& error);

// The same failure in the form of the programs' other messages on standard error (the
// program's name goes in front): the file it concerns and what went wrong in plain words,
// then the console's message and code, which the manuals list:
// "b:X.prn: no such file (File not found, error 53)". Without a file, what was being done
// stands in the brackets.
std::string plainReport(const ConsoleError& error);

}  // namespace console
