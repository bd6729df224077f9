// The error codes with which failing operations are raised, in one table with their
// messages: the console's own, shown when a run fails with no handler installed, and the
// plain words of a Unix command line, for the one-line reports of runs that take their files
// from it.
#pragma once

#include <string_view>

namespace console {

// A code is a number of the table below, or any other number a program raises (with the
// message "Unprintable error"): the type names no values of its own, the table and `err`
// do.
enum class ErrorCode : int {};

// The number of a code, as reports and the error screen show it.
constexpr int codeNumber(ErrorCode code) {
    return static_cast<int>(code);
}

struct ErrorInfo {
    ErrorCode code;
    std::string_view name;     // its name in console::err
    std::string_view message;  // none: "Unprintable error"
    std::string_view plain;    // none: the message
};

// clang-format off
inline constexpr ErrorInfo kErrors[] = {
    {ErrorCode{5},  "IllegalFunctionCall", "Illegal function call", {}},
    {ErrorCode{6},  "Overflow",            "Overflow",              "a number beyond the number range (Overflow)"},
    {ErrorCode{14}, "OutOfStringSpace",    "Out of string space",   {}},
    {ErrorCode{24}, "DeviceTimeout",       "Device Timeout",        "cannot be written"},
    {ErrorCode{25}, "DeviceFault",         "Device Fault",          "cannot be written"},
    {ErrorCode{27}, "OutOfPaper",          "Out of Paper",          "no room left on the disk"},
    {ErrorCode{52}, "BadFileNumber",       "Bad file number",       {}},
    {ErrorCode{53}, "FileNotFound",        "File not found",        "no such file"},
    {ErrorCode{54}, "BadFileMode",         "Bad file mode",         {}},
    {ErrorCode{55}, "FileAlreadyOpen",     "File already open",     "the file is open as the input"},
    {ErrorCode{57}, "DeviceIOError",       "Device I/O Error",      "input/output error"},
    {ErrorCode{59}, "BadCharacter",        {},                      "bytes that are no character of the encoding"},
    {ErrorCode{61}, "DiskFull",            "Disk full",             "no room left on the disk"},
    {ErrorCode{62}, "InputPastEnd",        "Input past end",        "the file ended too soon"},
    {ErrorCode{64}, "BadFileName",         "Bad file name",         "not a name the system takes"},
    {ErrorCode{67}, "TooManyFiles",        "Too many files",        "too many files open"},
    {ErrorCode{68}, "DeviceUnavailable",   "Device Unavailable",    "no such device"},
    {ErrorCode{70}, "DiskWriteProtect",    "Disk Write Protect",    "permission denied, or a read-only file or disk"},
    {ErrorCode{71}, "DiskNotReady",        "Disk not Ready",        "no such folder"},
    {ErrorCode{72}, "DiskMediaError",      "Disk Media Error",      "input/output error"},
    {ErrorCode{76}, "PathNotFound",        {},                      "no such folder"},
};
// clang-format on

// The code of the table's row of this name: a name without a row does not compile, so every
// named code has its messages.
consteval ErrorCode errorCodeNamed(std::string_view name) {
    for (const ErrorInfo& row : kErrors)
        if (row.name == name) return row.code;
    throw "no such error in kErrors";
}

namespace err {
inline constexpr ErrorCode IllegalFunctionCall = errorCodeNamed("IllegalFunctionCall");
inline constexpr ErrorCode Overflow = errorCodeNamed("Overflow");
inline constexpr ErrorCode OutOfStringSpace = errorCodeNamed("OutOfStringSpace");
inline constexpr ErrorCode DeviceTimeout = errorCodeNamed("DeviceTimeout");
inline constexpr ErrorCode DeviceFault = errorCodeNamed("DeviceFault");
inline constexpr ErrorCode OutOfPaper = errorCodeNamed("OutOfPaper");
inline constexpr ErrorCode BadFileNumber = errorCodeNamed("BadFileNumber");
inline constexpr ErrorCode FileNotFound = errorCodeNamed("FileNotFound");
inline constexpr ErrorCode BadFileMode = errorCodeNamed("BadFileMode");
inline constexpr ErrorCode FileAlreadyOpen = errorCodeNamed("FileAlreadyOpen");
inline constexpr ErrorCode DeviceIOError = errorCodeNamed("DeviceIOError");
inline constexpr ErrorCode BadCharacter = errorCodeNamed("BadCharacter");
inline constexpr ErrorCode DiskFull = errorCodeNamed("DiskFull");
inline constexpr ErrorCode InputPastEnd = errorCodeNamed("InputPastEnd");
inline constexpr ErrorCode BadFileName = errorCodeNamed("BadFileName");
inline constexpr ErrorCode TooManyFiles = errorCodeNamed("TooManyFiles");
inline constexpr ErrorCode DeviceUnavailable = errorCodeNamed("DeviceUnavailable");
inline constexpr ErrorCode DiskWriteProtect = errorCodeNamed("DiskWriteProtect");
inline constexpr ErrorCode DiskNotReady = errorCodeNamed("DiskNotReady");
inline constexpr ErrorCode DiskMediaError = errorCodeNamed("DiskMediaError");
inline constexpr ErrorCode PathNotFound = errorCodeNamed("PathNotFound");
}  // namespace err

// The console's message of a code: "Unprintable error" for every code without one.
std::string_view errorMessage(ErrorCode code);

// The same failure in the words of a Unix command line; the console's message where the
// table has no plain words for it.
std::string_view plainMessage(ErrorCode code);

}  // namespace console
