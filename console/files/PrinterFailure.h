// How the host's refusals of the printer file become a printer's failures: a full disk or
// the file-size limit is the paper running out, a printer that takes nothing for too long
// (or a FIFO nobody comes to read) has timed out, and anything else, a reader gone from a
// pipe too, is a fault of the device.
#pragma once

#include <string>

namespace console {

// Raises the printer's failure for `error` (an errno value), as printing into `file`.
[[noreturn]] void printerFailed(int error, const std::string& file, const char* doing);

}  // namespace console
