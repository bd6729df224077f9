// What one screen cell looks like on the terminal: its PC character, or, in a blank cell
// that holds points of the graphics screen, a braille character drawing those points.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "console/screen/Screen.h"

namespace console {

// The 8 point rows of a cell, top first, each with the leftmost point in the high bit.
using CellPoints = std::array<std::uint8_t, kCellPoints>;

CellPoints cellPoints(const Screen& screen, int row, int column);

// A braille character (2 x 4 dots) for a cell of 8 x 8 points: each dot stands for 4 x 2
// points and is on when any of them is set.
char32_t brailleFor(const CellPoints& points);

// The glyph of a cell: Unicode with `utf8`, else printable ASCII.
char32_t cellGlyph(const Screen& screen, int row, int column, bool utf8);

// Rows 1..24 of the screen as lines of text, up to the last row that is not blank, each
// without trailing blanks and ended by a line feed.
std::string screenText(const Screen& screen, bool utf8);

}  // namespace console
