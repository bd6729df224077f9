// Recognising a cell item.
#include "lister/CellItem.h"

#include <algorithm>

namespace lister {

namespace {
bool isColumnLetter(char c) {
    return c >= 'A' && c <= 'Z';
}
}  // namespace

// Most addresses are letters and then digits: those are split without going through their
// characters one by one.
bool parseCellItem(std::string_view item, CellItem& cell) {
    const auto colon = item.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string_view address = item.substr(0, colon);
    std::size_t letters = 0;
    while (letters < address.size() && isColumnLetter(address[letters]))
        ++letters;
    cell.columnLetters.assign(address.substr(0, letters));
    cell.rowLabel.clear();
    for (const char c : address.substr(letters))
        (isColumnLetter(c) ? cell.columnLetters : cell.rowLabel).push_back(c);
    cell.cellText.assign(item.substr(colon));
    return true;
}

bool parseCellItem(std::string_view item, CellView& cell, CellItem& scratch) {
    const auto colon = item.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string_view address = item.substr(0, colon);
    std::size_t letters = 0;
    while (letters < address.size() && isColumnLetter(address[letters]))
        ++letters;
    const std::string_view rest = address.substr(letters);
    if (std::none_of(rest.begin(), rest.end(), isColumnLetter)) {
        cell = {address.substr(0, letters), rest, item.substr(colon)};
        return true;
    }
    parseCellItem(item, scratch);
    cell = {scratch.columnLetters, scratch.rowLabel, item.substr(colon)};
    return true;
}

std::optional<CellItem> parseCellItem(std::string_view item) {
    CellItem cell;
    if (!parseCellItem(item, cell)) return std::nullopt;
    return cell;
}

}  // namespace lister
