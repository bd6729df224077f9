// The rules of DOS 8.3 names: the checking of a typed drive-and-8.3 name, which characters
// a name may hold, which host file names are 8.3 names, the wildcard match and the
// 12-character listing entry.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace console {

// A checked name. The letters of base and extension keep the case they were typed in, so a
// new file is created as typed; lookups ignore case.
struct DriveName {
    char drive = 'A';       // 'A'..'D', upper case whatever was typed
    std::string base;       // 1..8 characters
    std::string extension;  // 0..3 characters
};

// Splits and checks a name such as "A:IRMA.TXT"; raises 64 (Bad file name) when it is not
// a drive letter A..D, a colon and a valid 8.3 name. `allowWildcards` admits "*" and "?".
DriveName parseDriveName(std::string_view name, bool allowWildcards = false);

}  // namespace console

namespace console::dosname {

inline constexpr std::size_t kMaxBase = 8;
inline constexpr std::size_t kMaxExtension = 3;

// The characters a DOS name may hold: the letters (either case), the digits and
// ! # $ % & ' ( ) - @ ^ _ ` { } ~. Everything else is refused: blanks, control bytes, the
// path and device characters / \ : . (outside its place), wildcards * ? outside patterns,
// " + , ; < = > [ ] |, and bytes from 128 up, so that host names stay plain ASCII and
// matching without regard to case stays exact.
bool isNameChar(unsigned char ch);

// The base and extension of a host file name when it is an 8.3 name: one to eight name
// characters, then optionally a point and one to three more. Names starting with a point
// (hidden files, "." and "..") and names ending in one are not.
std::optional<DriveName> hostName(std::string_view name);

// Base and extension equal without regard to case.
bool sameName(const DriveName& first, const DriveName& second);

// True when a name matches a pattern of the same form whose parts may hold "?" (any one
// character, or none at the end of a part) and "*" (the rest of the part), as DOS matches:
// each part is padded with blanks to 8 and 3 characters and compared position by position.
bool matches(const DriveName& pattern, const DriveName& name);

// The name in upper case as a listing shows it: the base padded to 8, a point (a blank when
// there is no extension), the extension padded to 3.
std::string listingEntry(const DriveName& name);

// The name as the host spells it: "BASE.EXT", or "BASE" with no extension.
std::string fileName(const DriveName& name);

}  // namespace console::dosname
