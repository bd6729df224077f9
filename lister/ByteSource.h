// Where the listing's bytes come from: file 1 through the console, or a text in tests. The
// reader takes every byte of the listing one by one, so a source is a type the reader is
// built for rather than a virtual interface: each byte then costs no call.
#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <string_view>

#include "console/screen/ByteScan.h"
#include "console/screen/CtrlZ.h"

namespace lister {

inline constexpr int kEndOfListing = -1;  // no byte left, or a Ctrl-Z

// A byte that is simply part of an item: anything but a comma, a carriage return or line
// feed, a NUL and the other control bytes up to 13 (those take the careful path), and a
// Ctrl-Z, which a source of file bytes takes as the end.
inline constexpr console::StopBytes kItemStops =
    console::StopBytes::of({',', console::kCtrlZ}).andBelow('\r' + 1);
inline bool isOrdinaryItemByte(int ch) {
    return ch > '\r' && ch != ',' && ch != console::kCtrlZ;
}

// The length of the run of ordinary bytes at the start of a text, at most max. Every byte
// of a listing passes here: the last bytes of a run are looked at in blocks too while the
// text holds more, whatever max says.
inline std::size_t ordinaryRun(const char* bytes, std::size_t size, std::size_t max) {
    return console::firstStop<kItemStops>(reinterpret_cast<const unsigned char*>(bytes),
                                          size < max ? size : max, size);
}

// take(): the next byte (0..255), or kEndOfListing at the end.
// giveBack(): the byte just taken is taken again next (one byte, never the end).
// atEnd(): true when no byte is left or the next one is a Ctrl-Z.
// holdsNext(): true when the next take() needs no fresh bytes, so that the views handed out
// by takeOrdinary stay valid through it.
// lineFeedEndsLine(): true when a line feed alone ends a line (a Unix text file); asked only
// when the reader meets a line feed.
// takeOrdinary(max): the ordinary item bytes (isOrdinaryItemByte) that come next, at most `max` of
// them, taken at once; it may stop early (at the end of what the source holds at hand).
// atHand(): the bytes that come next and need no fresh bytes, perhaps none; skip(n) takes the
// first n of them.
template <class Source>
concept ByteSource = requires(Source source) {
    { source.take() } -> std::same_as<int>;
    source.giveBack();
    { source.atEnd() } -> std::same_as<bool>;
    { source.takeOrdinary(std::size_t{}) } -> std::same_as<std::string_view>;
    { source.holdsNext() } -> std::same_as<bool>;
    { source.lineFeedEndsLine() } -> std::same_as<bool>;
    { source.atHand() } -> std::same_as<std::string_view>;
    source.skip(std::size_t{});
};

}  // namespace lister
