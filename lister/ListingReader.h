// The listing as a sequence of items, with room to hold one item back for the next batch.
#pragma once

#include <string>

#include "lister/ByteSource.h"
#include "lister/ReadItem.h"

namespace lister {

template <ByteSource Source>
class ListingReader {
  public:
    explicit ListingReader(Source& source) : source_(source) {}

    // The held item if there is one, else the next item of the listing. The text stays
    // valid until the next call.
    const std::string& nextItem() {
        if (holding_) {
            holding_ = false;
            item_.swap(held_);
        } else {
            readItem(source_, item_);
        }
        return item_;
    }
    void holdBack(const std::string& item) {
        if (&item != &held_) held_ = item;
        holding_ = true;
    }
    // True when no item is held and the listing is at its end.
    bool finished() { return !holding_ && source_.atEnd(); }

  private:
    Source& source_;
    std::string item_;
    std::string held_;
    bool holding_ = false;
};

}  // namespace lister
