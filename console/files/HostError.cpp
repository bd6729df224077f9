// The errno-to-code table. Host refusals with no DOS counterpart end as "Device I/O Error".
#include "console/files/HostError.h"

#include <cerrno>

namespace console {

ErrorCode hostErrorCode(int error, HostAction action) {
    const bool opening = action == HostAction::OpenInput || action == HostAction::OpenOutput ||
                         action == HostAction::List;
    switch (error) {
        case ENOENT:
            // The drive folder was checked first, so a missing entry is the file itself,
            // or (when creating or listing) a folder that went away underneath us.
            if (action == HostAction::OpenInput) return err::FileNotFound;
            return action == HostAction::List ? err::DiskNotReady : err::PathNotFound;
        case ENOTDIR:
            return err::PathNotFound;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return err::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM:
        case ETXTBSY:
            return err::DiskWriteProtect;
        case EISDIR:
            return action == HostAction::OpenInput ? err::FileNotFound : err::DiskWriteProtect;
        case EIO:
            return err::DiskMediaError;
        case ENAMETOOLONG:
        case ELOOP:
        case EILSEQ:
            return err::BadFileName;
        case EINVAL:
            return opening ? err::BadFileName : err::DeviceIOError;
        case EMFILE:
        case ENFILE:
            return err::TooManyFiles;
        case ENXIO:
        case ENODEV:
            return err::DeviceUnavailable;
        case EPIPE:
            // The reader of a pipe or FIFO went away.
            return err::DeviceFault;
        case ETIMEDOUT:
            // A pipe or device gave or took nothing for too long.
            return err::DeviceTimeout;
        default:
            return err::DeviceIOError;
    }
}

Operation operationOf(HostAction action) {
    switch (action) {
        case HostAction::OpenInput:
        case HostAction::OpenOutput:
            return Operation::Open;
        case HostAction::Read:
            return Operation::Read;
        case HostAction::Write:
            return Operation::Write;
        case HostAction::Close:
            return Operation::Close;
        case HostAction::List:
            return Operation::List;
    }
    return Operation::Open;
}

void raiseHostError(int error, HostAction action, FileRef file, std::string where) {
    throw ConsoleError(hostErrorCode(error, action), operationOf(action), std::move(file),
                       std::move(where));
}

}  // namespace console
