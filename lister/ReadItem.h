// Cutting the listing into items: at commas and line ends, with double-quoted items,
// blanks skipped before an item and dropped after it, and at most 255 characters each.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "console/values/ConsoleError.h"
#include "lister/ByteSource.h"
#include "lister/ItemStops.h"

namespace lister {

inline constexpr std::size_t kMaxItemLength = 255;
// An item that has dropped this many NUL bytes is no text: the listing is a device that
// sends nothing but NULs (a link to /dev/zero), and reading fails as a device error.
inline constexpr std::size_t kMaxDroppedNuls = 64 * 1024;

namespace item_bytes {

// A view of no bytes may have a null pointer, which memcpy is not to be given.
inline void copyBytes(char* to, std::string_view from) {
    if (!from.empty()) std::memcpy(to, from.data(), from.size());
}

// A carriage return that ends an item takes the line feed directly after it along.
template <ByteSource Source>
void skipLineFeed(Source& source) {
    const int ch = source.take();
    if (ch != '\n' && ch != kEndOfListing) source.giveBack();
}

template <ByteSource Source>
void readQuoted(Source& source, std::string& item) {
    int ch;
    while ((ch = source.take()) != kEndOfListing && ch != '"') {
        item.push_back(static_cast<char>(ch));
        if (item.size() == kMaxItemLength) {
            // The rest begins the next item; but a closing quote right here closes this
            // one, or it would open a quoted item that swallows the listing up to the next
            // quote, cells and all.
            ch = source.take();
            if (ch == '"') break;
            if (ch != kEndOfListing) source.giveBack();
            return;
        }
    }
    if (ch == kEndOfListing) return;
    do
        ch = source.take();
    while (ch == ' ');
    if (ch == ',' || ch == kEndOfListing) return;
    if (ch == '\r') {
        skipLineFeed(source);
        return;
    }
    if (ch == '\n' && source.lineFeedEndsLine()) return;
    source.giveBack();  // anything else starts the next item
}

// In a DOS file a line feed alone does not end an item: it is dropped, and so is a carriage
// return right behind it, so that lines ended by line feeds run together into one item. In
// a Unix file it ends the item as a carriage return does. The characters
// are gathered in place; every byte above the comma is an ordinary one.
template <ByteSource Source>
void readPlain(Source& source, std::string& item, int ch, std::string_view taken = {}) {
    char text[kMaxItemLength];
    copyBytes(text, taken);  // ordinary bytes already taken
    std::size_t length = taken.size();
    bool afterDroppedLineFeed = false;
    std::size_t droppedNuls = 0;
    for (;; ch = source.take()) {
        if (isOrdinaryItemByte(ch)) {
            afterDroppedLineFeed = false;
            text[length++] = static_cast<char>(ch);
            // The ordinary bytes behind it are copied as one run.
            const std::string_view run = source.takeOrdinary(kMaxItemLength - length);
            copyBytes(text + length, run);
            length += run.size();
            if (length == kMaxItemLength) break;  // the rest begins the next item
            continue;
        } else if (ch == kEndOfListing || ch == ',') {
            break;
        } else if (ch == '\r') {
            if (afterDroppedLineFeed) {
                afterDroppedLineFeed = false;
                continue;
            }
            skipLineFeed(source);
            break;
        } else if (ch == '\n' && source.lineFeedEndsLine()) {
            break;
        } else {
            afterDroppedLineFeed = ch == '\n';
            if (ch == '\0' && ++droppedNuls == kMaxDroppedNuls)
                throw console::ConsoleError(console::err::DeviceIOError, console::Operation::Read,
                                            {}, "reading the listing");
            if (ch == '\n' || ch == '\0') continue;
        }
        text[length++] = static_cast<char>(ch);
        if (length == kMaxItemLength) break;  // the rest begins the next item
    }
    while (length > 0 && text[length - 1] == ' ')
        --length;
    item.assign(text, length);
}

inline std::string_view withoutTrailingBlanks(std::string_view text) {
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Nearly every item is a run of ordinary bytes, ended among the bytes at hand by a comma or
// a line end: it is taken at once, as a view of those bytes. Empty (and nothing taken) for
// any other item, which the byte-by-byte rules take.
template <ByteSource Source>
[[gnu::always_inline]] inline std::string_view takePlainItem(Source& source, ItemStops& stops) {
    const std::string_view bytes = source.atHand();
    std::size_t start = 0;
    while (start < bytes.size() && bytes[start] == ' ')
        ++start;
    if (start == bytes.size() || bytes[start] == '"') return {};
    const std::size_t run = stops.run(bytes.data() + start, bytes.size() - start, kMaxItemLength);
    const std::size_t end = start + run;
    // Where the next item starts is told by tests rather than reckoned from the bytes after
    // the run: the next item's look at its bytes then need not wait for them.
    std::size_t taken;
    if (run == 0 || (run < kMaxItemLength && end == bytes.size())) {
        return {};
    } else if (run < kMaxItemLength && end + 1 < bytes.size() && bytes[end] == '\r' &&
               bytes[end + 1] == '\n') {
        taken = end + 2;
    } else if (run == kMaxItemLength || bytes[end] == ',') {
        taken = end + (run < kMaxItemLength);  // the comma, when there is one
    } else if (bytes[end] == '\r' && end + 1 < bytes.size()) {
        taken = end + 1;
    } else if (bytes[end] == '\n' && source.lineFeedEndsLine()) {
        taken = end + 1;
    } else {
        return {};
    }
    source.skip(taken);
    return withoutTrailingBlanks({bytes.data() + start, run});
}

}  // namespace item_bytes

// Reads the next item into `item`. Called only when the source is not at its end. Blanks
// after the last line end are the end of the listing, not an error: the item is then empty
// (no cell) and the source is at its end.
template <ByteSource Source>
void readItem(Source& source, std::string& item) {
    item.clear();
    int ch;
    do
        ch = source.take();
    while (ch == ' ');
    if (ch == kEndOfListing) return;
    if (ch == '"') {
        item_bytes::readQuoted(source, item);
    } else {
        item_bytes::readPlain(source, item, ch);
    }
}

// The same, as a view: of the source's own bytes when the item is a run of ordinary bytes
// ended by a comma, a line end or the end (nearly every item is), else of `scratch`. The
// view is valid until the next byte is taken from the source.
template <ByteSource Source>
std::string_view readItemView(Source& source, std::string& scratch) {
    ItemStops stops;
    if (const std::string_view item = item_bytes::takePlainItem(source, stops); !item.empty())
        return item;
    int ch;
    do
        ch = source.take();
    while (ch == ' ');
    if (ch != '"' && isOrdinaryItemByte(ch) && source.holdsNext()) {
        source.giveBack();
        const std::string_view run = source.takeOrdinary(kMaxItemLength);
        if (run.size() == kMaxItemLength) return item_bytes::withoutTrailingBlanks(run);
        // Only bytes the source holds may be taken while the run is in use.
        if (source.holdsNext()) {
            const int next = source.take();
            if (next == ',' || next == kEndOfListing) return item_bytes::withoutTrailingBlanks(run);
            if (next == '\n' && source.lineFeedEndsLine())
                return item_bytes::withoutTrailingBlanks(run);
            if (next == '\r' && source.holdsNext()) {
                item_bytes::skipLineFeed(source);
                return item_bytes::withoutTrailingBlanks(run);
            }
            source.giveBack();
        }
        char taken[kMaxItemLength];
        item_bytes::copyBytes(taken, run);
        item_bytes::readPlain(source, scratch, source.take(), {taken, run.size()});
        return scratch;
    }
    scratch.clear();
    if (ch == kEndOfListing) return scratch;
    if (ch == '"') {
        item_bytes::readQuoted(source, scratch);
    } else {
        item_bytes::readPlain(source, scratch, ch);
    }
    return scratch;
}

}  // namespace lister
