// An item that holds a colon: the cell's column letters and row label, taken from the
// address before the colon, and its text from the colon on.
#pragma once

#include <bit>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "console/screen/ByteLanes.h"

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
bool parseCellItemAnyway(std::string_view item, CellView& cell, CellItem& scratch);
// The same, once per item of the listing: inline, and where `readable` bytes from the
// item's start may be read (at least its own), sixteen or more, an address of letters and
// then the rest with its colon among them is split in one look at sixteen bytes.
inline bool parseCellItem(std::string_view item, CellView& cell, CellItem& scratch,
                          std::size_t readable = 0) {
    if (readable >= 16) {
        const auto lanes = console::Lanes::load(item.data());
        const unsigned inItem = item.size() >= 16 ? 0xFFFFu : (1u << item.size()) - 1;
        const unsigned colons = lanes.equal(':').bits() & inItem;
        if (colons != 0) {
            const auto at = static_cast<std::size_t>(std::countr_zero(colons));
            const unsigned letters = lanes.within('A', 'Z').bits() & ((1u << at) - 1);
            const auto leading = static_cast<std::size_t>(std::countr_zero(~letters));
            if ((letters >> leading) == 0) {
                const char* const bytes = item.data();
                cell = {{bytes, leading},
                        {bytes + leading, at - leading},
                        {bytes + at, item.size() - at}};
                return true;
            }
        } else if (item.size() <= 16) {
            return false;
        }
    }
    return parseCellItemAnyway(item, cell, scratch);
}

}  // namespace lister
