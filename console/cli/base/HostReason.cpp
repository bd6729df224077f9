// The errno values a file's user meets, in plain words.
#include "console/cli/base/HostReason.h"

#include <cerrno>
#include <cstring>
#include <string_view>

namespace console {

namespace {

// Turns an errno value into a short phrase for a message. A fixed table is searched first, and a
// number it lacks gets the C library's text, with its first letter lowered to match the table's
// style. Several numbers share a phrase, so the words do not identify the number.
struct Reason {
    int errorNumber;
    std::string_view words;
};

// clang-format off
constexpr Reason kReasons[] = {
    {ENOENT,       "no such file"},
    {ENOTDIR,      "no such folder"},
    {EISDIR,       "is a folder"},
    {EACCES,       "permission denied"},
    {EPERM,        "permission denied"},
    {EROFS,        "the disk is read-only"},
    {ENOSPC,       "no room left on the disk"},
    {EDQUOT,       "no room left on the disk"},
    {EFBIG,        "no room left on the disk"},
    {EEXIST,       "a file of that name is there"},
    {EIO,          "input/output error"},
    {ENXIO,        "no such device"},
    {ENODEV,       "no such device"},
    {EPIPE,        "nobody reads it any more"},
    {EMFILE,       "too many files open"},
    {ENFILE,       "too many files open"},
    {ELOOP,        "too many symbolic links"},
    {ENAMETOOLONG, "the name is too long"},
    {ENOMEM,       "out of memory"},
    {EBUSY,        "the file is busy"},
    {ETXTBSY,      "the file is busy"},
};
// clang-format on

}  // namespace

std::string hostReason(int errorNumber) {
    for (const Reason& reason : kReasons)
        if (reason.errorNumber == errorNumber) return std::string(reason.words);
    // Copied, since the library owns the text strerror returns and a later call may overwrite it;
    // the change below touches the copy only.
    std::string words = std::strerror(errorNumber);
    // "Invalid argument" becomes "invalid argument"; a text that is empty or starts with anything
    // but an ASCII capital stays as it is.
    if (!words.empty() && words[0] >= 'A' && words[0] <= 'Z') words[0] += 'a' - 'A';
    return words;
}

}  // namespace console
