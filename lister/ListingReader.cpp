// Taking items from the listing, the held one first.
#include "lister/ListingReader.h"

#include "lister/ReadItem.h"

namespace lister {

const std::string& ListingReader::nextItem() {
    if (holding_) {
        holding_ = false;
        item_.swap(held_);
    } else {
        readItem(source_, item_);
    }
    return item_;
}

void ListingReader::holdBack(const std::string& item) {
    if (&item != &held_) held_ = item;
    holding_ = true;
}

}  // namespace lister
