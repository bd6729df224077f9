// Checking drive-and-8.3 names before any host call, and the name rules they share with
// the host files they are matched against.
#include "console/files/DosName.h"

#include <cstring>

#include "console/screen/AsciiCase.h"
#include "console/values/ConsoleError.h"

namespace console {

namespace {

bool isWildcard(char ch) {
    return ch == '*' || ch == '?';
}

bool validPart(std::string_view part, std::size_t maxLength, bool allowWildcards) {
    if (part.size() > maxLength) return false;
    for (char ch : part) {
        if (allowWildcards && isWildcard(ch)) continue;
        if (!dosname::isNameChar(static_cast<unsigned char>(ch))) return false;
    }
    return true;
}

// Splits "BASE[.EXT]" into its parts; nothing when a part is too long, empty where it may
// not be, or holds a character that no name may hold.
std::optional<DriveName> splitName(std::string_view name, bool allowWildcards,
                                   bool allowTrailingPoint) {
    const std::size_t point = name.find('.');
    DriveName parts;
    parts.base = std::string(name.substr(0, point));
    if (point != std::string_view::npos) {
        parts.extension = std::string(name.substr(point + 1));
        if (parts.extension.empty() && !allowTrailingPoint) return std::nullopt;
    }
    if (parts.base.empty()) return std::nullopt;
    if (!validPart(parts.base, dosname::kMaxBase, allowWildcards)) return std::nullopt;
    if (!validPart(parts.extension, dosname::kMaxExtension, allowWildcards)) return std::nullopt;
    return parts;
}

// A part as DOS compares it: upper case, blank-padded, a "*" standing for "?" to the end.
std::string paddedPart(std::string_view part, std::size_t width) {
    std::string padded(width, ' ');
    for (std::size_t i = 0; i < part.size() && i < width; ++i) {
        if (part[i] == '*') {
            std::memset(padded.data() + i, '?', width - i);
            break;
        }
        padded[i] = asciiUpper(part[i]);
    }
    return padded;
}

std::string upperText(std::string_view text) {
    std::string upper(text);
    for (char& ch : upper)
        ch = asciiUpper(ch);
    return upper;
}

}  // namespace

bool dosname::isNameChar(unsigned char ch) {
    if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9'))
        return true;
    return ch != 0 && std::strchr("!#$%&'()-@^_`{}~", ch) != nullptr;
}

namespace {

// Names are given to open a file, patterns to list a drive.
[[noreturn]] void badName(std::string_view name, bool pattern) {
    throw ConsoleError(err::BadFileName, pattern ? Operation::List : Operation::Open,
                       {0, std::string(name)}, std::string(name));
}

}  // namespace

// A typed name "IRMA." is IRMA with no extension, as DOS reads it.
DriveName parseDriveName(std::string_view name, bool allowWildcards) {
    if (name.size() < 2 || name[1] != ':') badName(name, allowWildcards);
    const char drive = asciiUpper(name[0]);
    if (drive < 'A' || drive > 'D') badName(name, allowWildcards);
    auto parts = splitName(name.substr(2), allowWildcards, true);
    if (!parts) badName(name, allowWildcards);
    parts->drive = drive;
    return *parts;
}

std::optional<DriveName> dosname::hostName(std::string_view name) {
    return splitName(name, false, false);
}

bool dosname::sameName(const DriveName& first, const DriveName& second) {
    return upperText(first.base) == upperText(second.base) &&
           upperText(first.extension) == upperText(second.extension);
}

bool dosname::matches(const DriveName& pattern, const DriveName& name) {
    const std::string want =
        paddedPart(pattern.base, kMaxBase) + paddedPart(pattern.extension, kMaxExtension);
    const std::string have =
        paddedPart(name.base, kMaxBase) + paddedPart(name.extension, kMaxExtension);
    for (std::size_t i = 0; i < want.size(); ++i)
        if (want[i] != '?' && want[i] != have[i]) return false;
    return true;
}

std::string dosname::listingEntry(const DriveName& name) {
    std::string entry = paddedPart(name.base, kMaxBase);
    entry += name.extension.empty() ? ' ' : '.';
    entry += paddedPart(name.extension, kMaxExtension);
    return entry;
}

std::string dosname::fileName(const DriveName& name) {
    return name.extension.empty() ? name.base : name.base + '.' + name.extension;
}

}  // namespace console
