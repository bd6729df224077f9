// Drives A: to D: as the folders A, B, C and D (either case) of the start directory, and
// the host files that checked drive names (DosName.h) reach. Nothing typed reaches a host
// path outside the drive folders.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "console/files/DosName.h"

namespace console {

class DriveSet {
  public:
    explicit DriveSet(std::filesystem::path startDirectory);

    const std::filesystem::path& startDirectory() const { return start_; }
    // The host folder of a drive; raises 71 (Disk not Ready) when it is missing.
    std::filesystem::path driveFolder(char drive) const;
    // The host names of every entry of a drive's folder, in the host's order.
    std::vector<std::string> entryNames(char drive) const;
    // The host file a name refers to: an existing file matched without regard to case,
    // or, when there is none, the name as given inside the drive folder.
    std::filesystem::path hostPath(const DriveName& name) const;
    // The host file of a drive name as a user in the start directory names it
    // ("B/IRMA.PRN"), for the messages of a run; the name as given when it is not valid or
    // its drive has no folder. It never raises.
    std::string shownPath(std::string_view name) const;
    // True when both names reach the same existing host file (by identity, not by
    // spelling: a drive folder may be a link to another). False for a name that is not
    // valid or reaches no file; it never raises.
    bool sameFile(std::string_view first, std::string_view second) const;
    // True when a drive name reaches the host file at `path` (a host path, as a command line
    // names a file): the same existing file by identity, or, where neither is there yet,
    // the same place. False for a name that is not valid; it never raises.
    bool reaches(std::string_view name, const std::filesystem::path& path) const;

  private:
    std::filesystem::path start_;
};

}  // namespace console
