// The names of the worksheet columns a page can show: A to Z, then AA to CZ (104 in all).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace lister {

inline constexpr int kLastColumn = 104;  // CZ

// Indexed 1..104; entry 0 (letters that name no column) is empty.
using ColumnNames = std::array<std::string, kLastColumn + 1>;

ColumnNames buildColumnNames();

// The name of a column index, empty for 0 and for every index above 104.
std::string_view columnName(const ColumnNames& names, int index);

// The index whose name equals `letters`, or 0 when no column has that name. Computed from
// the letters rather than searched in the table, inline: this runs for every cell.
inline int columnIndexOf(std::string_view letters) {
    auto letter = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 1 : 0; };
    if (letters.size() == 1) return letter(letters[0]);
    if (letters.size() != 2) return 0;
    const int first = letter(letters[0]);
    const int second = letter(letters[1]);
    if (first == 0 || first > 3 || second == 0) return 0;
    return 26 * first + second;
}

}  // namespace lister
