// One printed line of fixed width behind the page indent: texts are put at a position and
// never change its length.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "console/ShortCopy.h"

namespace lister {

inline constexpr int kPageIndent = 14;  // one print zone of blanks before every text

class LineBuffer {
  public:
    explicit LineBuffer(int width) : width_(width), line_(kPageIndent + width, ' ') {}

    void blank() { std::memset(line_.data() + kPageIndent, ' ', static_cast<std::size_t>(width_)); }
    // Replaces the characters from position p (counted from 1) on with those of `text`,
    // stopping after `limit` characters or at the end of the line.
    // Texts are mostly a cell's width or shorter: they are copied inline.
    void put(int p, std::string_view text, std::size_t limit = std::string_view::npos) {
        if (p < 1 || p > width_) return;
        const auto room = static_cast<std::size_t>(width_ - p + 1);
        std::size_t count = text.size() < limit ? text.size() : limit;
        if (count > room) count = room;
        console::copyShort(line_.data() + kPageIndent + p - 1, text.data(), count);
    }
    // The indent and the line, ready for the printer.
    std::string_view printed() const { return line_; }

  private:
    int width_;
    std::string line_;
};

}  // namespace lister
