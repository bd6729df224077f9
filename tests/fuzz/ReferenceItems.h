// The listing's items by the plain rules, one byte at a time, for the fuzz targets of the item
// reader to compare with.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tests/fuzz/FuzzCheck.h"

namespace fuzzing {

// Cut at commas and carriage returns (with the line feed right after one); blanks skipped
// before an item and dropped after it; a double quote at the start quotes the item, line
// ends and all, and after the closing quote blanks and one comma or line end go with it;
// line feeds and NULs dropped, and a carriage return right after a dropped line feed; 255
// characters at most; a Ctrl-Z is the end. Blanks after the last line end give one empty
// item. In a Unix text file a line feed ends an item as a carriage return does.
class ReferenceItems {
  public:
    explicit ReferenceItems(std::string_view bytes)
        : bytes_(bytes.substr(0, bytes.find('\x1a'))), unixLines_(isUnixText(bytes_)) {}

    // A Unix text file: its first 64 KiB hold a line feed and no carriage return.
    static bool isUnixText(std::string_view bytes) {
        const std::string_view window = bytes.substr(0, 64 * 1024);
        return window.find('\n') != std::string_view::npos &&
               window.find('\r') == std::string_view::npos;
    }

    FUZZ_REFERENCE bool atEnd() const { return next_ >= bytes_.size(); }
    FUZZ_REFERENCE std::string next() {
        std::string item;
        int ch;
        do
            ch = take();
        while (ch == ' ');
        if (ch == kEnd) return item;
        if (ch == '"') {
            quoted(item);
        } else {
            plain(item, ch);
        }
        return item;
    }

  private:
    static constexpr int kEnd = -1;
    static constexpr std::size_t kLongest = 255;

    FUZZ_REFERENCE int take() {
        return atEnd() ? kEnd : static_cast<unsigned char>(bytes_[next_++]);
    }
    FUZZ_REFERENCE void lineFeedAfterReturn() {
        if (!atEnd() && bytes_[next_] == '\n') ++next_;
    }
    FUZZ_REFERENCE void quoted(std::string& item) {
        int ch;
        while ((ch = take()) != kEnd && ch != '"') {
            item.push_back(static_cast<char>(ch));
            if (item.size() == kLongest) {
                // A closing quote right after the 255th character still closes the item.
                if (atEnd() || bytes_[next_] != '"') return;
                ch = take();
                break;
            }
        }
        if (ch == kEnd) return;
        do
            ch = take();
        while (ch == ' ');
        if (ch == '\r') lineFeedAfterReturn();
        const bool lineEnd = ch == '\r' || (ch == '\n' && unixLines_);
        if (ch != kEnd && ch != ',' && !lineEnd) --next_;
    }
    FUZZ_REFERENCE void plain(std::string& item, int ch) {
        bool afterDroppedLineFeed = false;
        for (;; ch = take()) {
            if (ch == kEnd || ch == ',') break;
            if (ch == '\r') {
                if (afterDroppedLineFeed) {
                    afterDroppedLineFeed = false;
                    continue;
                }
                lineFeedAfterReturn();
                break;
            }
            if (ch == '\n' && unixLines_) break;
            afterDroppedLineFeed = ch == '\n';
            if (ch == '\n' || ch == '\0') continue;
            item.push_back(static_cast<char>(ch));
            if (item.size() == kLongest) break;
        }
        while (!item.empty() && item.back() == ' ')
            item.pop_back();
    }

    std::string_view bytes_;
    bool unixLines_;
    std::size_t next_ = 0;
};

}  // namespace fuzzing
