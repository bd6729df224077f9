// Drives A: to D: as the folders A, B, C and D (either case) of the start directory, and
// the checking of the drive-and-8.3 names typed by users. Nothing typed reaches a host
// path outside the drive folders.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace console {

struct DriveName {
    char drive = 'A';      // 'A'..'D'
    std::string base;      // 1..8 characters
    std::string extension; // 0..3 characters
};

// Splits and checks a name such as "A:IRMA.TXT"; raises 64 (Bad file name) when it is not
// a drive letter A..D, a colon and a valid 8.3 name. `allowWildcards` admits "*" and "?".
DriveName parseDriveName(std::string_view name, bool allowWildcards = false);

class DriveSet {
public:
    explicit DriveSet(std::filesystem::path startDirectory);

    const std::filesystem::path& startDirectory() const { return start_; }
    // The host folder of a drive; raises 71 (Disk not Ready) when it is missing.
    std::filesystem::path driveFolder(char drive) const;
    // The host file a name refers to: an existing file matched without regard to case,
    // or, when there is none, the name as given inside the drive folder.
    std::filesystem::path hostPath(const DriveName& name) const;
    // True when both names reach the same host file (by identity, not by spelling).
    bool sameFile(std::string_view first, std::string_view second) const;

private:
    std::filesystem::path start_;
};

}  // namespace console
