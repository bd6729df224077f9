// The byte tables of the single-byte character sets, and finding a set by its name.
#include "console/values/CharacterSets.h"

#include "console/screen/AsciiCase.h"

namespace console {

namespace {

// Turns single bytes into Unicode code points and looks up rows of kCharacterSets. The byte
// functions are reached through each row's byteCharacter pointer, so a caller first finds a row,
// by name or by enum value, and then converts byte by byte. That pointer is null for UTF-8 and
// must be checked before use. Nothing here changes after compilation, so the lookups share no
// mutable state.
constexpr char32_t X = kNoCharacter;

// Bytes 0x80 to 0x9F; from 0xA0 on cp1252 is latin1.
constexpr char32_t kCp1252Controls[32] = {
    U'\u20AC', X,         U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', X,         U'\u017D', X,
    X,         U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', X,         U'\u017E', U'\u0178',
};

// Bytes 0x80 to 0xFF.
constexpr char32_t kCp850High[128] = {
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00F8', U'\u00A3', U'\u00D8', U'\u00D7', U'\u0192',
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u00AE', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u00C1', U'\u00C2', U'\u00C0',
    U'\u00A9', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u00A2', U'\u00A5', U'\u2510',
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u00E3', U'\u00C3',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u00A4',
    U'\u00F0', U'\u00D0', U'\u00CA', U'\u00CB', U'\u00C8', U'\u0131', U'\u00CD', U'\u00CE',
    U'\u00CF', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u00A6', U'\u00CC', U'\u2580',
    U'\u00D3', U'\u00DF', U'\u00D4', U'\u00D2', U'\u00F5', U'\u00D5', U'\u00B5', U'\u00FE',
    U'\u00DE', U'\u00DA', U'\u00DB', U'\u00D9', U'\u00FD', U'\u00DD', U'\u00AF', U'\u00B4',
    U'\u00AD', U'\u00B1', U'\u2017', U'\u00BE', U'\u00B6', U'\u00A7', U'\u00F7', U'\u00B8',
    U'\u00B0', U'\u00A8', U'\u00B7', U'\u00B9', U'\u00B3', U'\u00B2', U'\u25A0', U'\u00A0',
};

bool sameName(std::string_view a, std::string_view b) {
    // Equal lengths keep b[i] in range below, and stop a mere prefix such as "cp85" from matching
    // "cp850".
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiUpper(a[i]) != asciiUpper(b[i])) return false;
    return true;
}

bool hasAlias(std::string_view aliases, std::string_view name) {
    while (!aliases.empty()) {
        const std::size_t end = aliases.find(' ');
        if (sameName(aliases.substr(0, end), name)) return true;
        // The last alias has no blank after it. Without this break, npos + 1 would wrap to 0,
        // nothing would be removed and the loop would never end.
        if (end == aliases.npos) break;
        aliases.remove_prefix(end + 1);
    }
    return false;
}

}  // namespace

char32_t latin1Character(std::uint8_t byte) {
    // Unicode's first 256 code points are Latin-1 in the same order, so widening is enough: 0xE9
    // gives U+00E9.
    return byte;
}

char32_t cp1252Character(std::uint8_t byte) {
    // 0x80 takes entry 0, U+20AC; 0x81 gives kNoCharacter; 0xA0 is already past the table and
    // stands for itself.
    return byte >= 0x80 && byte < 0xA0 ? kCp1252Controls[byte - 0x80] : byte;
}

char32_t cp850Character(std::uint8_t byte) {
    // 0xFF takes entry 127, the last one.
    return byte < 0x80 ? byte : kCp850High[byte - 0x80];
}

const CharacterSetInfo* characterSetNamed(std::string_view name) {
    for (const CharacterSetInfo& row : kCharacterSets)
        if (sameName(row.name, name) || hasAlias(row.aliases, name)) return &row;
    // Null also answers an empty name, as no row has an empty name or alias.
    return nullptr;
}

const CharacterSetInfo& characterSetInfo(CharacterSet set) {
    for (const CharacterSetInfo& row : kCharacterSets)
        if (row.set == set) return row;
    // A reference cannot be null, so a value without a row gets the cp437 row.
    return kCharacterSets[0];
}

}  // namespace console
