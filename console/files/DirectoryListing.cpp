// The directory listing's entries: the regular files with 8.3 names that a pattern matches.
#include "console/files/DirectoryListing.h"

#include <sys/stat.h>

#include <algorithm>

#include "console/files/DosName.h"
#include "console/values/ConsoleError.h"

namespace console {

namespace {

bool isRegularFile(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

// Only regular files (links to them included) with 8.3 host names are listed; names that
// start with a point are the host's hidden files and never are. The host keeps no useful
// order in a folder, so the entries come sorted by name, and host names that differ only
// in case give one entry.
std::vector<std::string> listEntries(const DriveSet& drives, std::string_view pattern) {
    const DriveName wanted = parseDriveName(pattern, true);
    const auto folder = drives.driveFolder(wanted.drive);
    std::vector<std::string> entries;
    for (const auto& hostName : drives.entryNames(wanted.drive)) {
        const auto name = dosname::hostName(hostName);
        if (!name || !dosname::matches(wanted, *name)) continue;
        if (!isRegularFile(folder / hostName)) continue;
        entries.push_back(dosname::listingEntry(*name));
    }
    if (entries.empty())
        throw ConsoleError(err::FileNotFound, Operation::List, {0, std::string(pattern)},
                           "listing " + std::string(pattern));
    std::sort(entries.begin(), entries.end());
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    return entries;
}

}  // namespace console
