// The screen as a plain value: 25 x 80 cells, the cursor, the current colours, the border,
// and the 640 x 200 bitmap of the graphics mode that moves with the text.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "console/screen/Cell.h"
#include "console/screen/ScreenGeometry.h"

namespace console {

// True when the screen shows every character of `text` in a cell of its own: the text holds
// no bell, form feed, carriage return, line feed or cursor move.
bool showsAsWritten(std::string_view text);

class Screen {
  public:
    Screen() { clear(); }

    Cell cellAt(int row, int column) const {
        const int i = index(row, column);
        return Cell{chars_[i], static_cast<std::uint8_t>(colours_[i] & 15),
                    static_cast<std::uint8_t>(colours_[i] >> 4)};
    }
    // The characters of one row as bytes, trailing blanks stripped (handy in tests).
    std::string rowText(int row) const;

    ScreenPos cursor() const { return cursor_; }
    void setCursor(ScreenPos pos) { cursor_ = pos; }
    // Whether the cursor is to be seen: the text screen shows it, the graphics screen has
    // none of its own and shows it only while a line is entered.
    bool cursorShown() const { return cursorShown_; }
    void setCursorShown(bool shown) {
        if (shown == cursorShown_) return;
        cursorShown_ = shown;
        ++version_;
    }
    int foreground() const { return foreground_; }
    int background() const { return background_; }
    int border() const { return border_; }
    void setForeground(int colour) { foreground_ = colour & 15; }
    void setBackground(int colour) { background_ = colour & 7; }
    void setBorder(int colour) { border_ = colour & 15; }

    // Blank all 25 rows (and every point) in the current background; cursor to 1,1.
    void clear();
    // Put one byte at the cursor by the screen's character rules (bell, form feed, CR/LF,
    // 28/29 move the cursor); returns true when the byte was a bell.
    bool putChar(unsigned char ch);
    // Puts a text by the same rules; returns how many bells it held. Runs of ordinary
    // characters go straight into the cells.
    int putText(std::string_view text);
    // Start a new line: column 1 of the next row, scrolling rows 1..24 from row 24 or 25.
    void newLine();
    void scrollUp();

    bool point(int x, int y) const;
    // Inline: the title frame and the map frame are drawn point by point.
    void setPoint(int x, int y, bool on = true) {
        if (x < 0 || y < 0 || x >= kPointsWide || y >= kPointsHigh) return;
        auto& byte = points_[y * kColumns + x / 8];
        const auto bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
        if (on) {
            byte |= bit;
            anyPoints_ = true;
            rowPoints_[y / kCellPoints] = true;
        } else {
            byte &= static_cast<std::uint8_t>(~bit);
        }
        ++version_;
    }
    // Sets the points x0..x1 of point row y (all on the screen): whole bytes at once, since
    // frames of hundreds of points are drawn again for every batch.
    void setPointRow(int y, int x0, int x1);
    bool cellHasPoints(int row, int column) const;
    // The 8 points of text column `column` in point row y, the leftmost in the high bit.
    std::uint8_t cellPointRow(int y, int column) const {
        return points_[y * kColumns + column - 1];
    }

    // Counts every change, so a backend can tell whether it has something new to show.
    unsigned long long version() const { return version_; }

    // The planes whole, for copying the screen out at once: the characters and the colours
    // row by row, and the points as cellPointRow gives them, point row by point row.
    std::span<const std::uint8_t> characterPlane() const { return chars_; }
    std::span<const std::uint8_t> colourPlane() const { return colours_; }
    std::span<const std::uint8_t> pointPlane() const { return points_; }

  private:
    static int index(int row, int column) { return (row - 1) * kColumns + (column - 1); }
    void clearCellPoints(int row, int column);
    void clearRunPoints(int row, int column, int count);

    // The cells as two planes, the characters and their colours (foreground in the low
    // four bits, background above), so that a run of text is two block copies.
    std::uint8_t colourByte() const {
        return static_cast<std::uint8_t>(foreground_ | background_ << 4);
    }
    void fillCells(int from, int count, std::uint8_t ch);
    std::array<std::uint8_t, kRows * kColumns> chars_{};
    std::array<std::uint8_t, kRows * kColumns> colours_{};
    // One byte holds 8 points of a row, the leftmost in the high bit: a character cell is
    // then exactly one byte in each of its 8 point rows.
    std::array<std::uint8_t, kPointsHigh * kColumns> points_{};
    bool anyPoints_ = false;
    std::array<bool, kRows> rowPoints_{};  // text rows that may hold points
    ScreenPos cursor_{};
    bool cursorShown_ = true;
    int foreground_ = 7;
    int background_ = 0;
    int border_ = 0;
    unsigned long long version_ = 0;
};

}  // namespace console
