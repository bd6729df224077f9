// The character sets the programs know by themselves, in one table: the names each goes by
// and what every byte of a text in it stands for. Any other character set is the C
// library's (console/encodings/Encoding.h).
#pragma once

#include <cstdint>
#include <string_view>

#include "console/screen/CodePage437.h"

namespace console {

enum class CharacterSet { Cp437, Utf8, Latin1, Cp1252, Cp850 };

// What a byte stands for in a set where it stands for no character (0x81 in cp1252).
inline constexpr char32_t kNoCharacter = 0xFFFFFFFF;

struct CharacterSetInfo {
    CharacterSet set;
    std::string_view name;     // the name the programs give it
    std::string_view aliases;  // its other names, blank-separated, as iconv spells them
    // What a byte stands for in a set of one byte per character; none for UTF-8.
    char32_t (*byteCharacter)(std::uint8_t byte);
};

char32_t latin1Character(std::uint8_t byte);
char32_t cp1252Character(std::uint8_t byte);
char32_t cp850Character(std::uint8_t byte);

// clang-format off
inline constexpr CharacterSetInfo kCharacterSets[] = {
    {CharacterSet::Cp437,  "cp437",  "IBM437 437 CSPC8CODEPAGE437",                 cp437Character},
    {CharacterSet::Utf8,   "utf-8",  "UTF8 ISO-10646/UTF8/ ISO-10646/UTF-8/ ISO-IR-193", nullptr},
    {CharacterSet::Latin1, "latin1", "ISO-8859-1 ISO8859-1 ISO_8859-1 ISO_8859-1:1987 ISO88591 "
                                     "8859_1 L1 IBM819 CP819 CSISOLATIN1 ISO-IR-100", latin1Character},
    {CharacterSet::Cp1252, "cp1252", "WINDOWS-1252 MS-ANSI",                         cp1252Character},
    {CharacterSet::Cp850,  "cp850",  "IBM850 850 CSPC850MULTILINGUAL",               cp850Character},
};
// clang-format on

// The row of a name or alias, compared without regard to case as iconv compares them;
// none for a name the table lacks.
const CharacterSetInfo* characterSetNamed(std::string_view name);

const CharacterSetInfo& characterSetInfo(CharacterSet set);

}  // namespace console
