// The error codes with which failing operations are raised, and the one table of their
// messages, shown when a run fails with no handler installed.
#pragma once

#include <string_view>

namespace console {

using ErrorCode = int;

namespace err {
inline constexpr ErrorCode IllegalFunctionCall = 5;
inline constexpr ErrorCode Overflow = 6;
inline constexpr ErrorCode OutOfStringSpace = 14;
inline constexpr ErrorCode DeviceTimeout = 24;
inline constexpr ErrorCode DeviceFault = 25;
inline constexpr ErrorCode OutOfPaper = 27;
inline constexpr ErrorCode BadFileNumber = 52;
inline constexpr ErrorCode FileNotFound = 53;
inline constexpr ErrorCode BadFileMode = 54;
inline constexpr ErrorCode FileAlreadyOpen = 55;
inline constexpr ErrorCode DeviceIOError = 57;
inline constexpr ErrorCode DiskFull = 61;
inline constexpr ErrorCode InputPastEnd = 62;
inline constexpr ErrorCode BadFileName = 64;
inline constexpr ErrorCode TooManyFiles = 67;
inline constexpr ErrorCode DeviceUnavailable = 68;
inline constexpr ErrorCode DiskWriteProtect = 70;
inline constexpr ErrorCode DiskNotReady = 71;
inline constexpr ErrorCode DiskMediaError = 72;
inline constexpr ErrorCode PathNotFound = 76;
}  // namespace err

// "Unprintable error" for every code without a message of its own.
std::string_view errorMessage(ErrorCode code);

// The same failures in the words of a Unix command line, for the one-line reports of runs
// that take their files from it.
std::string_view plainMessage(ErrorCode code);

}  // namespace console
