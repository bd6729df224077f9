// How failures of host file calls (errno values) become the error codes a DOS program
// expects, by what was being done when the host refused.
#pragma once

#include <string>

#include "console/values/ConsoleError.h"

namespace console {

enum class HostAction { OpenInput, OpenOutput, Read, Write, Close, List };

ErrorCode hostErrorCode(int error, HostAction action);

// The operation a failure of `action` is raised with.
Operation operationOf(HostAction action);

// Raises the code of `error` (an errno value) for `file`, with a few words on what was being
// done.
[[noreturn]] void raiseHostError(int error, HostAction action, FileRef file, std::string where);

}  // namespace console
