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

    // Record `recordCount` became `line`: the rows show it from the cursor at
    // kProgressPlace, as writeProgressRows does, and the cursor ends where that leaves it.
    // With `plain`, the line is known to hold no byte below 32, and is not looked at for one.
    void show(std::int64_t recordCount, std::string_view line, bool plain = false);
    void write(console::Console& con) override;

  private:
    // Held lines are written from row 5 on and never reach row 24, where a line end scrolls.
    static constexpr std::size_t kHeldWidth = 5 * console::kColumns;

    void glyphsOfLast();

    console::Console& con_;
    console::Encoding encoding_;
    bool held_ = false;
    std::int64_t recordCount_ = 0;
    int foreground_ = 0;
    int background_ = 0;
    // The characters from row 5, column 1 on as the lines held so far leave them: each line
    // covers the start of the ones before it, whose tails stay.
    std::array<char, kHeldWidth> rows_{};
    std::size_t heldLength_ = 0;
    // In another encoding than code page 437 the line shown last is held as it is and made
    // glyphs only when it must be: when it is written, or when a shorter line after it
    // leaves its tail showing. A line of the same width or longer covers it whole.
    std::string last_;
    std::size_t lastWidth_ = 0;  // its characters, 0 when nothing waits
    std::string glyphs_;
    // Last, so that it goes first and writes what is held while the rest still stands.
    console::WritingHold hold_{con_, *this};
};

}  // namespace converter
