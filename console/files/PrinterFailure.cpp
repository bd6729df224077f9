// The errno-to-code table of the printer.
#include "console/files/PrinterFailure.h"

#include <cerrno>

#include "console/values/ConsoleError.h"
#include "console/values/ErrorCode.h"

namespace console {

void printerFailed(int error, const std::string& file, const char* doing) {
    const bool full = error == ENOSPC || error == EDQUOT || error == EFBIG;
    const ErrorCode code = full                                   ? err::OutOfPaper
                           : error == ETIMEDOUT || error == ENXIO ? err::DeviceTimeout
                                                                  : err::DeviceFault;
    throw ConsoleError(code, Operation::Print, {0, file}, doing);
}

}  // namespace console
