// An item that holds a colon: the cell's column letters and row label, taken from the
// address before the colon, and its text from the colon on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lister {

struct CellItem {
    std::string columnLetters;  // the upper-case letters A..Z before the colon, in order
    std::string rowLabel;       // every other character before the colon, in order
    std::string cellText;       // from the colon (included) to the end of the item
};

// The same parts as views: into the item itself when the address is letters and then the
// rest, as nearly every address is, else into a CellItem the caller keeps for the purpose.
struct CellView {
    std::string_view columnLetters;
    std::string_view rowLabel;
    std::string_view cellText;
};

// Nothing when the item holds no colon.
std::optional<CellItem> parseCellItem(std::string_view item);
// The same into a record the caller keeps, so that reading a listing allocates nothing per
// cell; false (and `cell` unspecified) when the item holds no colon.
bool parseCellItem(std::string_view item, CellItem& cell);
// The views stay valid while the item and `scratch` do.
bool parseCellItem(std::string_view item, CellView& cell, CellItem& scratch);

}  // namespace lister
