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

}  // namespace lister
