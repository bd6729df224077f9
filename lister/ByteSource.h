// Where the listing's bytes come from: file 1 through the console, or a text in tests. The
// reader takes every byte of the listing one by one, so a source is a type the reader is
// built for rather than a virtual interface: each byte then costs no call.
#pragma once

#include <concepts>

namespace lister {

inline constexpr int kEndOfListing = -1;  // no byte left, or a Ctrl-Z

// take(): the next byte (0..255), or kEndOfListing at the end.
// giveBack(): the byte just taken is taken again next (one byte, never the end).
// atEnd(): true when no byte is left or the next one is a Ctrl-Z.
template <class Source>
concept ByteSource = requires(Source source) {
    { source.take() } -> std::same_as<int>;
    source.giveBack();
    { source.atEnd() } -> std::same_as<bool>;
};

}  // namespace lister
