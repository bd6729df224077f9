// Printed lines of fixed width behind the page indent, gathered to go to the printer a few
// dozen kilobytes at a time: texts are put at a position and never change a line's length.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "console/screen/ScreenGeometry.h"
#include "console/screen/ShortCopy.h"

namespace lister {

inline constexpr int kPageIndent = console::kZoneWidth;  // one print zone of blanks before every text

class LineBuffer {
  public:
    explicit LineBuffer(int width)
        : width_(width), lineLength_(kPageIndent + static_cast<std::size_t>(width) + 2) {
        lines_.resize(std::max(kGathered, lineLength_));
    }

    // Starts a line of blanks after the ones gathered.
    void start() {
        line_ = lines_.data() + used_;
        std::memset(line_, ' ', lineLength_ - 2);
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
    // Ends the line with its line end; true when no further line fits with the ones
    // gathered, so that they go to the printer now.
    bool end() {
        line_[lineLength_ - 2] = '\r';
        line_[lineLength_ - 1] = '\n';
        used_ += lineLength_;
        return used_ + lineLength_ > lines_.size();
    }
    // The lines ended since the last take, each with its indent and line end; then none.
    std::string_view take() {
        const std::string_view lines(lines_.data(), used_);
        used_ = 0;
        return lines;
    }

  private:
    // Below the printer's room for one text more than its piece, so that its pieces never
    // grow (a single line of a very wide page may be more, up to 32 KiB).
    static constexpr std::size_t kGathered = 32 * 1024;

    int width_;
    std::size_t lineLength_;  // indent, width and line end
    std::string lines_;
    std::size_t used_ = 0;
    char* line_ = nullptr;  // the line being filled
};

}  // namespace lister
