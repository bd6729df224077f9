// Recognising a cell item.
#include "lister/CellItem.h"

namespace lister {

namespace {

bool isColumnLetter(char c) {
    return static_cast<unsigned char>(c - 'A') < 26;
}

// An item's address (the part before its first colon), cut after its leading letters.
struct Address {
    std::string_view leadingLetters;
    std::string_view rest;
    std::string_view cellText;  // from the colon on
    bool restHasLetters = false;
};

// Addresses are a few characters, so one pass over them finds the letters, the colon and
// whether letters come again, once per cell.
std::optional<Address> splitAddress(std::string_view item) {
    const char* const begin = item.data();
    const char* const end = begin + item.size();
    const char* at = begin;
    while (at != end && isColumnLetter(*at))
        ++at;
    const char* const letters = at;
    bool restHasLetters = false;
    for (; at != end && *at != ':'; ++at)
        restHasLetters |= isColumnLetter(*at);
    if (at == end) return std::nullopt;
    const auto length = [](const char* from, const char* to) {
        return static_cast<std::size_t>(to - from);
    };
    return Address{{begin, length(begin, letters)},
                   {letters, length(letters, at)},
                   {at, length(at, end)},
                   restHasLetters};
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
bool parseCellItemAnyway(std::string_view item, CellView& cell, CellItem& scratch) {
    const auto address = splitAddress(item);
    if (!address) return false;
    if (!address->restHasLetters) {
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
