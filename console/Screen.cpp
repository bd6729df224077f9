// The character rules of the screen: writing, new lines, the scrolling area of rows 1..24
// above the fixed row 25, and the points of the graphics mode that move with the text.
#include "console/Screen.h"

#include <algorithm>
#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace console {

std::string Screen::rowText(int row) const {
    std::string text;
    for (int c = 1; c <= kColumns; ++c)
        text.push_back(static_cast<char>(cellAt(row, c).ch));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

void Screen::clear() {
    cells_.fill(
        Cell{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)});
    points_.fill(0);
    anyPoints_ = false;
    rowPoints_.fill(false);
    cursor_ = {1, 1};
    ++version_;
}

bool Screen::putChar(unsigned char ch) {
    switch (ch) {
        case 7:
            return true;
        case 12:
            clear();
            return false;
        case 10:
        case 13:
            newLine();
            return false;
        case 28:
            if (cursor_.column < kColumns) ++cursor_.column;
            return false;
        case 29:
            if (cursor_.column > 1) --cursor_.column;
            return false;
        default:
            break;
    }
    cells_[index(cursor_.row, cursor_.column)] =
        Cell{ch, static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)};
    // In the graphics mode a character paints its whole 8 x 8 cell.
    clearCellPoints(cursor_.row, cursor_.column);
    ++version_;
    if (++cursor_.column > kColumns) newLine();
    return false;
}

namespace {
// The control characters the screen acts on; every other byte is shown as a character.
constexpr std::uint32_t kControlMask =
    1u << 7 | 1u << 10 | 1u << 12 | 1u << 13 | 1u << 28 | 1u << 29;
constexpr bool isScreenControl(unsigned char ch) {
    return ch < 32 && (kControlMask >> ch & 1u);
}

#if defined(__SSE2__)
// Puts sixteen characters into their cells when none of them is below 32.
bool putSixteen(const char* bytes, Cell* cells, __m128i attributes) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    // v >= 32 exactly where max(v, 32) == v
    const __m128i space = _mm_set1_epi8(' ');
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(v, space), v)) != 0xFFFF) return false;
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = _mm_unpacklo_epi8(v, zero);
    const __m128i high = _mm_unpackhi_epi8(v, zero);
    auto* out = reinterpret_cast<__m128i*>(cells);
    _mm_storeu_si128(out, _mm_or_si128(_mm_unpacklo_epi16(low, zero), attributes));
    _mm_storeu_si128(out + 1, _mm_or_si128(_mm_unpackhi_epi16(low, zero), attributes));
    _mm_storeu_si128(out + 2, _mm_or_si128(_mm_unpacklo_epi16(high, zero), attributes));
    _mm_storeu_si128(out + 3, _mm_or_si128(_mm_unpackhi_epi16(high, zero), attributes));
    return true;
}
#endif

// Puts the characters of [first, stop) into the cells from `cells` on, sixteen at a time
// while none of them is below 32, and returns where it stopped: the caller goes on one by
// one from there. Characters are most of what the programs write, once per record or cell.
const char* putPlainRun(const char* first, const char* stop, Cell* cells, std::uint32_t colours) {
    const char* run = first;
#if defined(__SSE2__)
    const __m128i attributes = _mm_set1_epi32(static_cast<int>(colours));
    while (stop - run >= 16 && putSixteen(run, cells + (run - first), attributes))
        run += 16;
    // The last few, when no character below 32 stopped the loop: the sixteen that end at
    // `stop`, some of them put a second time.
    if (run < stop && stop - run < 16 && stop - first >= 16 &&
        putSixteen(stop - 16, cells + (stop - 16 - first), attributes))
        run = stop;
#else
    (void)stop;
    (void)cells;
    (void)colours;
#endif
    return run;
}
}  // namespace

int Screen::putText(std::string_view text) {
    int bells = 0;
    // A cell as one little-endian word: the character in the low byte, then the colours.
    static_assert(sizeof(Cell) == 4 && std::endian::native == std::endian::little);
    const std::uint32_t colours = static_cast<std::uint32_t>(foreground_) << 8 |
                                  static_cast<std::uint32_t>(background_) << 16;
    const char* next = text.data();
    const char* const end = next + text.size();
    while (next < end) {
        if (isScreenControl(static_cast<unsigned char>(*next))) {
            bells += putChar(static_cast<unsigned char>(*next++)) ? 1 : 0;
            continue;
        }
        // Copy as much as fits on the current row, up to the next control character.
        const int startColumn = cursor_.column;
        const char* const stop =
            next + std::min<std::ptrdiff_t>(kColumns - startColumn + 1, end - next);
        Cell* cell = &cells_[index(cursor_.row, startColumn)];
        const char* run = putPlainRun(next, stop, cell, colours);
        cell += run - next;
        while (run < stop && !isScreenControl(static_cast<unsigned char>(*run))) {
            const std::uint32_t word = static_cast<unsigned char>(*run++) | colours;
            std::memcpy(static_cast<void*>(cell++), &word, sizeof word);
        }
        const int count = static_cast<int>(run - next);
        if (rowPoints_[cursor_.row - 1]) clearRunPoints(cursor_.row, startColumn, count);
        next = run;
        cursor_.column = startColumn + count;
        ++version_;
        if (cursor_.column > kColumns) newLine();
    }
    return bells;
}

void Screen::newLine() {
    // From row 24, and from the fixed row 25 too, the scrolling area moves up and the
    // cursor lands on row 24: a line ended on row 25 leaves the cursor one row above it.
    if (cursor_.row >= kScrollRows) {
        scrollUp();
        cursor_ = {kScrollRows, 1};
    } else {
        cursor_ = {cursor_.row + 1, 1};
    }
}

void Screen::scrollUp() {
    std::move(cells_.begin() + kColumns, cells_.begin() + kScrollRows * kColumns, cells_.begin());
    std::fill(
        cells_.begin() + (kScrollRows - 1) * kColumns, cells_.begin() + kScrollRows * kColumns,
        Cell{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)});
    if (anyPoints_) {
        const int textRow = kCellPoints * kColumns;
        std::move(points_.begin() + textRow, points_.begin() + kScrollRows * textRow,
                  points_.begin());
        std::fill(points_.begin() + (kScrollRows - 1) * textRow,
                  points_.begin() + kScrollRows * textRow, 0);
        std::move(rowPoints_.begin() + 1, rowPoints_.begin() + kScrollRows, rowPoints_.begin());
        rowPoints_[kScrollRows - 1] = false;
    }
    ++version_;
}

bool Screen::point(int x, int y) const {
    if (x < 0 || y < 0 || x >= kPointsWide || y >= kPointsHigh) return false;
    return points_[y * kColumns + x / 8] & (0x80 >> (x % 8));
}

bool Screen::cellHasPoints(int row, int column) const {
    if (!rowPoints_[row - 1]) return false;
    for (int y = (row - 1) * kCellPoints; y < row * kCellPoints; ++y)
        if (points_[y * kColumns + column - 1]) return true;
    return false;
}

void Screen::clearCellPoints(int row, int column) {
    clearRunPoints(row, column, 1);
}

void Screen::clearRunPoints(int row, int column, int count) {
    if (!rowPoints_[row - 1]) return;
    for (int y = (row - 1) * kCellPoints; y < row * kCellPoints; ++y)
        std::fill_n(points_.begin() + y * kColumns + column - 1, count, 0);
}

}  // namespace console
