// The one error handler of SLICEUP: the error screen with its message and reference line.
#pragma once

#include <string_view>

#include "console/values/ConsoleError.h"
#include "console/values/ErrorCode.h"
#include "converter/Session.h"

namespace converter {

// The converter's own message for a code, or the empty text when it has none.
std::string_view errorScreenMessage(console::ErrorCode code);

// Shows the error screen and returns once a key has been pressed; the program then goes
// on with the input file screen, whatever step was running.
void reportError(Session& session, console::ErrorCode code, int statementNumber);
// The same for a failure as it was raised: bytes that are no character of the input's
// encoding are named by their record and column, with the encoding to try instead.
void reportError(Session& session, const console::ConsoleError& error);

}  // namespace converter
