// Column names and the index of a column's letters.
#include "lister/ColumnNames.h"

namespace lister {

ColumnNames buildColumnNames() {
    ColumnNames names;
    for (int i = 1; i <= 26; ++i)
        names[i] = std::string(1, static_cast<char>('A' + i - 1));
    for (int i = 27; i <= kLastColumn; ++i) {
        const int group = (i - 27) / 26;  // 0 for AA..AZ, 1 for BA..BZ, 2 for CA..CZ
        names[i] = static_cast<char>('A' + group) + names[i - 26 * (group + 1)];
    }
    return names;
}

std::string_view columnName(const ColumnNames& names, int index) {
    if (index < 1 || index > kLastColumn) return {};
    return names[index];
}

// Computed from the letters rather than searched in the table: this runs for every cell.
int columnIndexOf(std::string_view letters) {
    auto letter = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 1 : 0; };
    if (letters.size() == 1) return letter(letters[0]);
    if (letters.size() != 2) return 0;
    const int first = letter(letters[0]);
    const int second = letter(letters[1]);
    if (first == 0 || first > 3 || second == 0) return 0;
    return 26 * first + second;
}

}  // namespace lister
