// The listing as a sequence of items, with room to hold one item back for the next batch.
#pragma once

#include <string>
#include <string_view>

#include "lister/ByteSource.h"
#include "lister/ReadItem.h"

namespace lister {

template <ByteSource Source>
class ListingReader {
  public:
    explicit ListingReader(Source& source) : source_(source) {}

    // The held item if there is one, else the next item of the listing. The text stays
    // valid until the next call of any of these.
    std::string_view nextItem() {
        if (holding_) {
            holding_ = false;
            return held_;
        }
        return readItemView(source_, scratch_);
    }
    // Keeps a copy: the item's text may be the source's own bytes.
    void holdBack(std::string_view item) {
        held_.assign(item.data(), item.size());
        holding_ = true;
    }
    // True when no item is held and the listing is at its end.
    bool finished() { return !holding_ && source_.atEnd(); }

  private:
    Source& source_;
    std::string scratch_;
    std::string held_;
    bool holding_ = false;
};

}  // namespace lister
