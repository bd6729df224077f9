// Printed lines of fixed width behind the page indent, put together in place among the
// printer's gathered bytes: texts are put at a position and never change a line's length.
#pragma once

#include <cstddef>
#include <string_view>

#include "console/Printer.h"
#include "console/ShortCopy.h"

namespace lister {

inline constexpr int kPageIndent = 14;  // one print zone of blanks before every text

class LineBuffer {
  public:
    LineBuffer(console::Printer& printer, int width)
        : printer_(printer),
          width_(width),
          lineLength_(kPageIndent + static_cast<std::size_t>(width) + 2) {}

    // Starts the next line: its indent, `width` blanks and its line end, in the printer.
    // The line is filled with put() before anything else goes to the printer.
    void start() {
        line_ = printer_.lineRoom(lineLength_);
        line_[lineLength_ - 2] = '\r';
        line_[lineLength_ - 1] = '\n';
    }
    // Replaces the characters from position p (counted from 1) on with those of `text`,
    // stopping after `limit` characters or at the end of the line. Texts are mostly a cell's
    // width or shorter: they are copied inline.
    void put(int p, std::string_view text, std::size_t limit = std::string_view::npos) {
        if (p < 1 || p > width_) return;
        const auto room = static_cast<std::size_t>(width_ - p + 1);
        std::size_t count = text.size() < limit ? text.size() : limit;
        if (count > room) count = room;
        console::copyShort(line_ + kPageIndent + p - 1, text.data(), count);
    }
    // For a caller that puts many texts: position p (1..width) of the line being filled is
    // positions()[p], and width - p + 1 characters fit from there to the line's end.
    char* positions() { return line_ + kPageIndent - 1; }

  private:
    console::Printer& printer_;
    int width_;
    std::size_t lineLength_;  // indent, width and line end
    char* line_ = nullptr;    // the line being filled
};

}  // namespace lister
