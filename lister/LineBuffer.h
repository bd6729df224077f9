// Printed lines of fixed width behind the page indent, put together in place among the
// printer's gathered bytes: texts are put at a position and never change a line's length.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "console/printer/Printer.h"
#include "console/screen/ScreenGeometry.h"
#include "console/screen/ShortRuns.h"

namespace lister {

inline constexpr int kPageIndent =
    console::kZoneWidth;  // one print zone of blanks before every text

class LineBuffer {
  public:
    LineBuffer(console::Printer& printer, int width)
        : printer_(printer),
          width_(width),
          lineLength_(kPageIndent + static_cast<std::size_t>(width) + 2),
          linesPerRoom_(std::max<std::size_t>(kRoomBytes / lineLength_, 1)) {}
    ~LineBuffer() { finish(); }
    LineBuffer(const LineBuffer&) = delete;
    LineBuffer& operator=(const LineBuffer&) = delete;

    // Starts the next line: its indent, `width` blanks and its line end, in the printer.
    // Lines are taken from the printer's room a few dozen at a time; they are filled with
    // put() and finished with finish() before anything else goes to the printer.
    void start() {
        if (linesLeft_ == 0) takeRoom();
        line_ = next_;
        next_ += lineLength_;
        --linesLeft_;
        line_[lineLength_ - 2] = '\r';
        line_[lineLength_ - 1] = '\n';
    }
    // A page says how many lines it takes at least: its first room holds that many, and each
    // room after it as many as the page has taken so far (at most a room's worth), so that a
    // short page does not blank a whole room and a long one takes few.
    void expectLines(std::size_t lines) {
        finish();
        nextRoomLines_ = std::clamp<std::size_t>(lines, 1, linesPerRoom_);
        roomLinesTaken_ = 0;
    }
    // The room of the lines not started goes back: only the lines started are printed.
    void finish() {
        if (linesLeft_ == 0) return;
        printer_.keepRoom(static_cast<std::size_t>(next_ - room_));
        linesLeft_ = 0;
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
    // The same one byte at a time, for a short text whose bytes were just written.
    void putBytes(int p, std::string_view text) {
        if (p < 1 || p > width_) return;
        const auto room = static_cast<std::size_t>(width_ - p + 1);
        char* const out = line_ + kPageIndent + p - 1;
        for (std::size_t i = 0; i < text.size() && i < room; ++i)
            out[i] = text[i];
    }
    // For a caller that puts many texts: position p (1..width) of the line being filled is
    // positions()[p], and width - p + 1 characters fit from there to the line's end.
    char* positions() { return line_ + kPageIndent - 1; }

  private:
    // Asking the printer for room once per line cost more than the line's blanks.
    static constexpr std::size_t kRoomBytes = 16 * 1024;

    void takeRoom() {
        room_ = printer_.lineRoom(nextRoomLines_ * lineLength_);
        next_ = room_;
        linesLeft_ = nextRoomLines_;
        roomLinesTaken_ += nextRoomLines_;
        nextRoomLines_ = std::min(roomLinesTaken_, linesPerRoom_);
    }

    console::Printer& printer_;
    int width_;
    std::size_t lineLength_;  // indent, width and line end
    std::size_t linesPerRoom_;
    std::size_t nextRoomLines_ = linesPerRoom_;  // in the next room taken
    std::size_t roomLinesTaken_ = 0;             // since the page began
    char* room_ = nullptr;                       // the printer's room for lines
    char* next_ = nullptr;                       // where the next line starts in it
    std::size_t linesLeft_ = 0;
    char* line_ = nullptr;  // the line being filled
};

}  // namespace lister
