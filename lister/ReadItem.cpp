// The item reader's byte rules.
#include "lister/ReadItem.h"

namespace lister {

namespace {

constexpr int kEnd = ByteSource::kEnd;

// A carriage return that ends an item takes the line feed directly after it along.
void skipLineFeed(ByteSource& source) {
    const int ch = source.take();
    if (ch != '\n' && ch != kEnd) source.giveBack();
}

void readQuoted(ByteSource& source, std::string& item) {
    int ch;
    while ((ch = source.take()) != kEnd && ch != '"') {
        item.push_back(static_cast<char>(ch));
        if (item.size() == kMaxItemLength) return;  // the rest begins the next item
    }
    if (ch == kEnd) return;
    do
        ch = source.take();
    while (ch == ' ');
    if (ch == ',' || ch == kEnd) return;
    if (ch == '\r') {
        skipLineFeed(source);
        return;
    }
    source.giveBack();  // anything else starts the next item
}

// A line feed alone does not end an item: it is dropped, and so is a carriage return right
// behind it, so that lines ended by line feeds run together into one item.
void readPlain(ByteSource& source, std::string& item, int ch) {
    bool afterDroppedLineFeed = false;
    for (;; ch = source.take()) {
        if (ch == kEnd || ch == ',') break;
        if (ch == '\r') {
            if (afterDroppedLineFeed) {
                afterDroppedLineFeed = false;
                continue;
            }
            skipLineFeed(source);
            break;
        }
        afterDroppedLineFeed = ch == '\n';
        if (ch == '\n' || ch == '\0') continue;
        item.push_back(static_cast<char>(ch));
        if (item.size() == kMaxItemLength) break;  // the rest begins the next item
    }
    const auto last = item.find_last_not_of(' ');
    item.resize(last == std::string::npos ? 0 : last + 1);
}

}  // namespace

void readItem(ByteSource& source, std::string& item) {
    item.clear();
    int ch;
    do
        ch = source.take();
    while (ch == ' ');
    // Blanks after the last line end are the end of the listing, not an error: the item is
    // empty (no cell) and the source is at its end.
    if (ch == kEnd) return;
    if (ch == '"') {
        readQuoted(source, item);
    } else {
        readPlain(source, item, ch);
    }
}

}  // namespace lister
