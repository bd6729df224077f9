// Glyphs of the screen's cells, and the screen as text for the shell after a run.
#include "console/terminal/CellGlyph.h"

#include "console/screen/CodePage437.h"

namespace console {

CellPoints cellPoints(const Screen& screen, int row, int column) {
    CellPoints points{};
    for (int i = 0; i < kCellPoints; ++i)
        points[i] = screen.cellPointRow((row - 1) * kCellPoints + i, column);
    return points;
}

char32_t brailleFor(const CellPoints& points) {
    // The braille block numbers its dots down the left column (bits 0, 1, 2, 6) and then
    // down the right one (bits 3, 4, 5, 7).
    static constexpr int kLeftDot[4] = {0x01, 0x02, 0x04, 0x40};
    static constexpr int kRightDot[4] = {0x08, 0x10, 0x20, 0x80};
    int dots = 0;
    for (int d = 0; d < 4; ++d) {
        const int pair = points[2 * d] | points[2 * d + 1];
        if (pair & 0xF0) dots |= kLeftDot[d];
        if (pair & 0x0F) dots |= kRightDot[d];
    }
    return U'\u2800' + static_cast<char32_t>(dots);
}

namespace {

bool isBlank(std::uint8_t ch) {
    return ch == ' ' || ch == 0 || ch == 255;
}

// Without braille, a mark for the upper half, the lower half or both.
char asciiPointMark(const CellPoints& points) {
    const bool upper = points[0] | points[1] | points[2] | points[3];
    const bool lower = points[4] | points[5] | points[6] | points[7];
    if (upper && lower) return ':';
    return upper ? '\'' : '.';
}

}  // namespace

char32_t cellGlyph(const Screen& screen, int row, int column, bool utf8) {
    const std::uint8_t ch = screen.cellAt(row, column).ch;
    if (isBlank(ch) && screen.cellHasPoints(row, column)) {
        const CellPoints points = cellPoints(screen, row, column);
        return utf8 ? brailleFor(points) : static_cast<char32_t>(asciiPointMark(points));
    }
    return utf8 ? cp437ToUnicode(ch) : static_cast<char32_t>(cp437ToAscii(ch));
}

std::string screenText(const Screen& screen, bool utf8) {
    std::string text;
    std::size_t keep = 0;  // the length up to the end of the last row that is not blank
    for (int row = 1; row <= kScrollRows; ++row) {
        std::string line;
        for (int column = 1; column <= kColumns; ++column)
            appendUtf8(line, cellGlyph(screen, row, column, utf8));
        line.erase(line.find_last_not_of(' ') + 1);
        text += line;
        text += '\n';
        if (!line.empty()) keep = text.size();
    }
    text.resize(keep);
    return text;
}

}  // namespace console
