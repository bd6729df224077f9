// The listing as a sequence of items, with room to hold one item back for the next batch.
#pragma once

#include <cstddef>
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
            readable_ = held_.size();
            return held_;
        }
        const std::string_view hand = source_.atHand();
        // A plain item is a view of the bytes that were at hand: it may be read on to their
        // end. Any other may be of the source's bytes too, but is read as its own alone.
        if (const std::string_view item = item_bytes::takePlainItem(source_, stops_);
            !item.empty()) {
            readable_ = static_cast<std::size_t>(hand.data() + hand.size() - item.data());
            return item;
        }
        // The other ways may take fresh bytes.
        stops_.reset();
        const std::string_view item = readItemView(source_, scratch_);
        readable_ = item.size();
        return item;
    }
    // How many bytes from the start of the item returned last may be read: at least its own.
    std::size_t readable() const { return readable_; }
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
    std::size_t readable_ = 0;
    ItemStops stops_;
};

}  // namespace lister
