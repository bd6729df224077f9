// The listing as a sequence of items, with room to hold one item back for the next batch.
#pragma once

#include <string>

#include "lister/ByteSource.h"

namespace lister {

class ListingReader {
  public:
    explicit ListingReader(ByteSource& source) : source_(source) {}

    // The held item if there is one, else the next item of the listing. The text stays
    // valid until the next call.
    const std::string& nextItem();
    void holdBack(const std::string& item);
    // True when no item is held and the listing is at its end.
    bool finished() { return !holding_ && source_.atEnd(); }

  private:
    ByteSource& source_;
    std::string item_;
    std::string held_;
    bool holding_ = false;
};

}  // namespace lister
