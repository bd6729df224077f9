// The message tables of the error codes.
#include "console/values/ErrorCode.h"

namespace console {

std::string_view errorMessage(ErrorCode code) {
    switch (code) {
        case 5: return "Illegal function call";
        case 6: return "Overflow";
        case 14: return "Out of string space";
        case 24: return "Device Timeout";
        case 25: return "Device Fault";
        case 27: return "Out of Paper";
        case 52: return "Bad file number";
        case 53: return "File not found";
        case 54: return "Bad file mode";
        case 55: return "File already open";
        case 57: return "Device I/O Error";
        case 61: return "Disk full";
        case 62: return "Input past end";
        case 64: return "Bad file name";
        case 67: return "Too many files";
        case 68: return "Device Unavailable";
        case 70: return "Disk Write Protect";
        case 71: return "Disk not Ready";
        case 72: return "Disk Media Error";
        default: return "Unprintable error";
    }
}

// clang-format off
std::string_view plainMessage(ErrorCode code) {
    switch (code) {
        case 6: return "a number beyond the number range (Overflow)";
        case 24: case 25: return "cannot be written";
        case 27: return "no room left on the disk";
        case 53: return "no such file";
        case 55: return "the file is open as the input";
        case 57: case 72: return "input/output error";
        case 61: return "no room left on the disk";
        case 62: return "the file ended too soon";
        case 64: return "not a name the system takes";
        case 67: return "too many files open";
        case 68: return "no such device";
        case 70: return "permission denied, or a read-only file or disk";
        case 71: case 76: return "no such folder";
        default: return errorMessage(code);
    }
}
// clang-format on

}  // namespace console
