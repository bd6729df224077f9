// The fixed geometry of the PC screen: 25 rows of 80 columns, counted from 1, the zones of
// 14 columns that items of a line advance to, and the 640 x 200 point graphics plane whose
// character cells are 8 x 8 points.
#pragma once

namespace console {

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;
inline constexpr int kScrollRows = 24;  // rows 1..24 scroll; row 25 is fixed
inline constexpr int kZoneWidth = 14;
inline constexpr int kPointsWide = 640;
inline constexpr int kPointsHigh = 200;
inline constexpr int kCellPoints = 8;

// What follows an item of a line, on the screen, in a file or on the printer: nothing, a
// zone advance, or the end of the line.
enum class After { Stay, Zone, EndLine };

// A screen position; row and column both count from 1.
struct ScreenPos {
    int row = 1;
    int column = 1;
    friend bool operator==(const ScreenPos&, const ScreenPos&) = default;
};

}  // namespace console
