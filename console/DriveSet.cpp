// STUB: to be written (drive folders, 8.3 names).
#include "console/DriveSet.h"

#include "console/ConsoleError.h"

namespace console {

DriveName parseDriveName(std::string_view, bool) { throw ConsoleError(64); }
// The path comes by value and is moved into place, so a caller passing a named path keeps its own;
// the disk isn't consulted, so a missing directory raises nothing here.
DriveSet::DriveSet(std::filesystem::path startDirectory) : start_(std::move(startDirectory)) {}
std::filesystem::path DriveSet::driveFolder(char) const { throw ConsoleError(71); }
std::filesystem::path DriveSet::hostPath(const DriveName&) const { throw ConsoleError(71); }
bool DriveSet::sameFile(std::string_view, std::string_view) const { return false; }

}  // namespace console
