// Drives as folders of the start directory, and host files found by their 8.3 names.
#include "console/files/DriveSet.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>

#include "console/files/DosName.h"
#include "console/files/FileIdentity.h"
#include "console/files/HostError.h"
#include "console/screen/AsciiCase.h"
#include "console/values/ConsoleError.h"

namespace console {

namespace {

bool isFolder(const std::filesystem::path& path, int& error) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        error = errno;
        return false;
    }
    return S_ISDIR(info.st_mode);
}

std::string driveText(char drive) {
    return std::string(1, drive) + ':';
}

// A drive that cannot be looked at: its folder is missing, or the host refuses it (`error`).
[[noreturn]] void driveFailed(char drive, int error = 0) {
    if (error != 0)
        raiseHostError(error, HostAction::List, {0, driveText(drive)}, driveText(drive));
    throw ConsoleError(err::DiskNotReady, Operation::List, {0, driveText(drive)}, driveText(drive));
}

// The host entry for a name: one spelled exactly as typed when there is one, otherwise the
// first in byte order of those equal without regard to case, so the choice never depends
// on the order in which the host happens to return the folder.
std::optional<std::string> matchingEntry(const std::vector<std::string>& entries,
                                         const DriveName& name) {
    const std::string exact = dosname::fileName(name);
    std::optional<std::string> found;
    for (const auto& entry : entries) {
        if (entry == exact) return entry;
        const auto parts = dosname::hostName(entry);
        if (parts && dosname::sameName(*parts, name) && (!found || entry < *found)) found = entry;
    }
    return found;
}

std::optional<DriveName> tryParse(std::string_view name) {
    try {
        return parseDriveName(name);
    } catch (const ConsoleError&) {
        return std::nullopt;
    }
}

}  // namespace

DriveSet::DriveSet(std::filesystem::path startDirectory) : start_(std::move(startDirectory)) {}

// The upper-case folder wins when both spellings exist. A folder that cannot be looked at
// for a reason other than its absence reports that reason (a start directory whose path the
// host refuses as too long is a bad name, not a missing disk).
std::filesystem::path DriveSet::driveFolder(char drive) const {
    const char upper = asciiUpper(drive);
    if (upper < 'A' || upper > 'D') driveFailed(drive);
    drive = upper;
    int error = 0;
    for (char letter : {drive, static_cast<char>(drive + 32)}) {
        auto folder = start_ / std::string(1, letter);
        int lookError = 0;
        if (isFolder(folder, lookError)) return folder;
        if (lookError != 0 && lookError != ENOENT && lookError != ENOTDIR) error = lookError;
    }
    driveFailed(drive, error);
}

std::vector<std::string> DriveSet::entryNames(char drive) const {
    const auto folder = driveFolder(drive);
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) driveFailed(drive, errno);
    std::vector<std::string> names;
    errno = 0;
    while (const dirent* entry = ::readdir(dir.get())) {
        names.emplace_back(entry->d_name);
        errno = 0;
    }
    if (errno != 0) driveFailed(drive, errno);
    return names;
}

std::filesystem::path DriveSet::hostPath(const DriveName& name) const {
    const auto folder = driveFolder(name.drive);
    const auto entry = matchingEntry(entryNames(name.drive), name);
    return folder / (entry ? *entry : dosname::fileName(name));
}

std::string DriveSet::shownPath(std::string_view name) const {
    try {
        return hostPath(parseDriveName(name)).lexically_relative(start_).string();
    } catch (const ConsoleError&) {
        return std::string(name);
    }
}

bool DriveSet::sameFile(std::string_view first, std::string_view second) const {
    const auto a = tryParse(first);
    const auto b = tryParse(second);
    if (!a || !b) return false;
    try {
        struct stat infoA {};
        struct stat infoB {};
        if (::stat(hostPath(*a).c_str(), &infoA) != 0) return false;
        if (::stat(hostPath(*b).c_str(), &infoB) != 0) return false;
        return infoA.st_dev == infoB.st_dev && infoA.st_ino == infoB.st_ino;
    } catch (const ConsoleError&) {
        return false;
    }
}

bool DriveSet::reaches(std::string_view name, const std::filesystem::path& path) const {
    const auto parsed = tryParse(name);
    if (!parsed) return false;
    try {
        const auto host = hostPath(*parsed);
        const auto reached = identityOf(host.c_str());
        const auto given = identityOf(path.c_str());
        if (reached || given) return reached == given;
        std::error_code hostError;
        std::error_code givenError;
        const auto hostPlace = std::filesystem::weakly_canonical(host, hostError);
        const auto givenPlace = std::filesystem::weakly_canonical(path, givenError);
        return !hostError && !givenError && hostPlace == givenPlace;
    } catch (const ConsoleError&) {
        return false;
    }
}

}  // namespace console
