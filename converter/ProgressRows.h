// The conversion's progress rows: row 3's record number and, from row 5, the output line
// just written. They change with every record but are written only when the screen can be
// seen, as writing them for every record would have left them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/Console.h"
#include "console/HeldWriting.h"
#include "console/encodings/Encoding.h"
#include "console/screen/ScreenGeometry.h"

namespace converter {

// Where the record number's row starts, with its label: a run without the screens shows the
// rest of this row as its progress.
inline constexpr console::ScreenPos kProgressPlace{3, 20};

// Writes the rows for one record, from the cursor at kProgressPlace: the label and the
// record number as a number item, then the line from row 5, column 1, each with its line
// end. This is what every record shows; nothing is erased between records.
void writeProgressRows(console::Console& con, std::int64_t recordCount, std::string_view line);

// Holds the rows back while it lives (one conversion), and writes what it holds when it
// goes, also when an error ends the conversion. The lines are in the input's encoding, and
// the rows show each character as its PC glyph.
class ProgressRows final : public console::HeldWriting {
  public:
    explicit ProgressRows(console::Console& con, const console::Encoding& encoding = {})
        : con_(con), encoding_(encoding) {}

    // Record `recordCount` became `line`, of `width` characters: the rows show it from the
    // cursor at kProgressPlace, as writeProgressRows does, and the cursor ends where that
    // leaves it. With `plain`, the line is known to hold no byte below 32, and is not
    // looked at for one.
    void show(std::int64_t recordCount, std::string_view line, std::size_t width,
              bool plain = false);
    // The same for a line whose characters are counted here.
    void show(std::int64_t recordCount, std::string_view line, bool plain = false) {
        show(recordCount, line, encoding_.width(line), plain);
    }
    void write(console::Console& con) override;

  private:
    // Held lines are written from row 5 on and never reach row 24, where a line end scrolls.
    static constexpr std::size_t kHeldWidth = 5 * console::kColumns;

    // A line held as it is, in a set whose characters may take more than one byte: up to
    // four each, and a line of more bytes is written as it comes.
    static constexpr std::size_t kHeldBytes = 4 * kHeldWidth;
    struct Waiting {
        std::array<char, kHeldBytes> bytes;
        std::size_t size = 0;
        std::size_t width = 0;  // its characters
    };
    // At most this many wait; one more makes the oldest glyphs at once.
    static constexpr std::size_t kWaiting = 4;

    void wait(std::string_view line, std::size_t width);
    void glyphsOf(const Waiting& line);
    void glyphsOfWaiting();

    console::Console& con_;
    console::Encoding encoding_;
    bool held_ = false;
    std::int64_t recordCount_ = 0;
    int foreground_ = 0;
    int background_ = 0;
    // The characters from row 5, column 1 on as the lines held so far leave them: each line
    // covers the start of the ones before it, whose tails stay. Where a column is a byte
    // (code page 437 and the other single-byte sets) they are the lines' own bytes, made
    // glyphs only when written; in the other sets they are glyphs already.
    std::array<char, kHeldWidth> rows_{};
    std::size_t heldLength_ = 0;
    // In the other sets the lines are made glyphs only when they must be, when the rows are
    // written: a line covers every line before it that is no wider, so only the lines wider
    // than every line after them still show anything, and they wait, oldest and widest first.
    std::array<Waiting, kWaiting> waiting_;
    std::size_t waitingCount_ = 0;
    std::string glyphs_;
    // Last, so that it goes first and writes what is held while the rest still stands.
    console::WritingHold hold_{con_, *this};
};

}  // namespace converter
