// The character rules of the screen: writing, new lines, the scrolling area of rows 1..24
// above the fixed row 25, and the points of the graphics mode that move with the text.
#include "console/screen/Screen.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "console/screen/ByteScan.h"
#include "console/screen/ShortRuns.h"

namespace console {

std::string Screen::rowText(int row) const {
    std::string text;
    for (int c = 1; c <= kColumns; ++c)
        text.push_back(static_cast<char>(cellAt(row, c).ch));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

void Screen::fillCells(int from, int count, std::uint8_t ch) {
    std::memset(chars_.data() + from, ch, static_cast<std::size_t>(count));
    std::memset(colours_.data() + from, colourByte(), static_cast<std::size_t>(count));
}

// Only the text rows that may hold points have any to clear.
void Screen::clear() {
    fillCells(0, kRows * kColumns, ' ');
    const int textRow = kCellPoints * kColumns;
    for (int row = 0; row < kRows; ++row)
        if (rowPoints_[row]) std::fill_n(points_.begin() + row * textRow, textRow, std::uint8_t{0});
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
    fillCells(index(cursor_.row, cursor_.column), 1, ch);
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

// The bytes below 32, among which are the controls the screen acts on.
constexpr StopBytes kBelow32 = StopBytes::belowOf(32);

const unsigned char* bytesOf(const char* text) {
    return reinterpret_cast<const unsigned char*>(text);
}

// The length of the run of ordinary characters at the start of [first, stop): the bytes
// are looked at in blocks for one below 32, and only such a byte is looked at closely.
// Characters are most of what the programs write, once per record or cell.
std::size_t plainRun(const char* first, const char* stop) {
    const auto size = static_cast<std::size_t>(stop - first);
    if (size < 16 && noneBelow32(first, size)) return size;
    std::size_t run = firstStop<kBelow32>(bytesOf(first), size, size);
    while (run < size && !isScreenControl(static_cast<unsigned char>(first[run])))
        ++run;
    return run;
}

}  // namespace

// Lines of a few hundred characters are looked at in blocks for a byte below 32; only a
// text that holds such a byte is looked at closely.
bool showsAsWritten(std::string_view text) {
    const bool anyBelow32 = text.size() < 16
                                ? !noneBelow32(text.data(), text.size())
                                : holdsStop<kBelow32>(bytesOf(text.data()), text.size());
    return !anyBelow32 || plainRun(text.data(), text.data() + text.size()) == text.size();
}

int Screen::putText(std::string_view text) {
    int bells = 0;
    const char* next = text.data();
    const char* const end = next + text.size();
    while (next < end) {
        if (isScreenControl(static_cast<unsigned char>(*next))) {
            bells += putChar(static_cast<unsigned char>(*next++)) ? 1 : 0;
            continue;
        }
        // As much as fits on the current row, up to the next control character.
        const int startColumn = cursor_.column;
        const char* const stop =
            next + std::min<std::ptrdiff_t>(kColumns - startColumn + 1, end - next);
        const auto count = plainRun(next, stop);
        const int at = index(cursor_.row, startColumn);
        copyShort(chars_.data() + at, next, count);
        fillShort(colours_.data() + at, colourByte(), count);
        if (rowPoints_[cursor_.row - 1])
            clearRunPoints(cursor_.row, startColumn, static_cast<int>(count));
        next += count;
        cursor_.column = startColumn + static_cast<int>(count);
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
    std::move(chars_.begin() + kColumns, chars_.begin() + kScrollRows * kColumns, chars_.begin());
    std::move(colours_.begin() + kColumns, colours_.begin() + kScrollRows * kColumns,
              colours_.begin());
    fillCells((kScrollRows - 1) * kColumns, kColumns, ' ');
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

void Screen::setPointRow(int y, int x0, int x1) {
    std::uint8_t* const row = points_.data() + y * kColumns;
    const int first = x0 / 8;
    const int last = x1 / 8;
    const auto from = static_cast<std::uint8_t>(0xFF >> (x0 % 8));      // x0 and right of it
    const auto upTo = static_cast<std::uint8_t>(0xFF << (7 - x1 % 8));  // x1 and left of it
    if (first == last) {
        row[first] |= from & upTo;
    } else {
        row[first] |= from;
        std::fill(row + first + 1, row + last, std::uint8_t{0xFF});
        row[last] |= upTo;
    }
    anyPoints_ = true;
    rowPoints_[y / kCellPoints] = true;
    ++version_;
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
