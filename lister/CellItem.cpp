// Recognising a cell item.
#include "lister/CellItem.h"

namespace lister {

bool parseCellItem(std::string_view item, CellItem& cell) {
    const auto colon = item.find(':');
    if (colon == std::string_view::npos) return false;
    cell.columnLetters.clear();
    cell.rowLabel.clear();
    for (const char c : item.substr(0, colon))
        (c >= 'A' && c <= 'Z' ? cell.columnLetters : cell.rowLabel).push_back(c);
    cell.cellText.assign(item.substr(colon));
    return true;
}

std::optional<CellItem> parseCellItem(std::string_view item) {
    CellItem cell;
    if (!parseCellItem(item, cell)) return std::nullopt;
    return cell;
}

}  // namespace lister
