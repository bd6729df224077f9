// Recognising a cell item.
#include "lister/CellItem.h"

#include <algorithm>

namespace lister {

namespace {

bool isColumnLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

// An item's address (the part before its first colon), cut after its leading letters.
struct Address {
    std::string_view leadingLetters;
    std::string_view rest;
    std::string_view cellText;  // from the colon on
};

std::optional<Address> splitAddress(std::string_view item) {
    const auto colon = item.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view address = item.substr(0, colon);
    std::size_t letters = 0;
    while (letters < address.size() && isColumnLetter(address[letters]))
        ++letters;
    return Address{address.substr(0, letters), address.substr(letters), item.substr(colon)};
}

}  // namespace

bool parseCellItem(std::string_view item, CellItem& cell) {
    const auto address = splitAddress(item);
    if (!address) return false;
    cell.columnLetters.assign(address->leadingLetters);
    cell.rowLabel.clear();
    for (const char c : address->rest)
        (isColumnLetter(c) ? cell.columnLetters : cell.rowLabel).push_back(c);
    cell.cellText.assign(address->cellText);
    return true;
}

// Most addresses are letters and then the rest: their parts are views of the item itself.
bool parseCellItem(std::string_view item, CellView& cell, CellItem& scratch) {
    const auto address = splitAddress(item);
    if (!address) return false;
    if (std::none_of(address->rest.begin(), address->rest.end(), isColumnLetter)) {
        cell = {address->leadingLetters, address->rest, address->cellText};
        return true;
    }
    parseCellItem(item, scratch);
    cell = {scratch.columnLetters, scratch.rowLabel, address->cellText};
    return true;
}

std::optional<CellItem> parseCellItem(std::string_view item) {
    CellItem cell;
    if (!parseCellItem(item, cell)) return std::nullopt;
    return cell;
}

}  // namespace lister
