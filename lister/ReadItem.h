// Cutting the listing into items: at commas and carriage returns, with double-quoted items,
// blanks skipped before an item and dropped after it, and at most 255 characters each.
#pragma once

#include <string>

#include "lister/ByteSource.h"

namespace lister {

inline constexpr std::size_t kMaxItemLength = 255;

// Reads the next item into `item`. Called only when the source is not at its end; when
// nothing but blanks is left, the item is empty and the source is at its end afterwards.
void readItem(ByteSource& source, std::string& item);

}  // namespace lister
