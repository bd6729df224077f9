// How failures of host file calls (errno values) become the error codes a DOS program
// expects, by what was being done when the host refused.
#pragma once

#include <string>

#include "console/values/ErrorCode.h"

namespace console {

enum class HostAction { OpenInput, OpenOutput, Read, Write, Close, List };

ErrorCode hostErrorCode(int error, HostAction action);

// Raises the code of `error` (an errno value) with a few words on what was being done.
[[noreturn]] void raiseHostError(int error, HostAction action, std::string where);

}  // namespace console
