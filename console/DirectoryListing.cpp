// The directory listing: the entries of the files a pattern matches, and their layout on
// the screen, six to a line from the cursor.
#include <sys/stat.h>

#include <algorithm>

#include "console/Console.h"
#include "console/files/DosName.h"

namespace console {

namespace {

constexpr int kEntryWidth = 12;

bool isRegularFile(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

// Only regular files (links to them included) with 8.3 host names are listed; names that
// start with a point are the host's hidden files and never are. The host keeps no useful
// order in a folder, so the entries come sorted by name, and host names that differ only
// in case give one entry.
std::vector<std::string> TextFiles::listEntries(std::string_view pattern) const {
    const DriveName wanted = parseDriveName(pattern, true);
    const auto folder = drives_.driveFolder(wanted.drive);
    std::vector<std::string> entries;
    for (const auto& hostName : drives_.entryNames(wanted.drive)) {
        const auto name = dosname::hostName(hostName);
        if (!name || !dosname::matches(wanted, *name)) continue;
        if (!isRegularFile(folder / hostName)) continue;
        entries.push_back(dosname::listingEntry(*name));
    }
    if (entries.empty()) throw ConsoleError(err::FileNotFound, "listing " + std::string(pattern));
    std::sort(entries.begin(), entries.end());
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    return entries;
}

// After an entry one blank follows while another blank and entry fit on the line, else the
// line ends; the listing ends at column 1 of a fresh line.
void Console::listFiles(std::string_view pattern) {
    for (const auto& entry : files_.listEntries(pattern)) {
        writeItem(entry);
        if (kColumns - cursorColumn() + 1 >= kEntryWidth + 1) {
            writeItem(" ");
        } else {
            endLine();
        }
    }
    if (cursorColumn() != 1) endLine();
}

}  // namespace console
