// Paths drawn from the drawing position: level lines set as runs of points, the others
// point by point, the parts off the screen left out.
#include "console/GraphicsPen.h"

#include <algorithm>

#include "console/values/DrawPath.h"

namespace console {

namespace {
// Keeps the drawing position of a long run of moves far off the screen from overflowing.
constexpr long kFarthest = 1L << 24;
int clampPosition(long value) {
    return static_cast<int>(std::clamp(value, -kFarthest, kFarthest));
}
}  // namespace

void GraphicsPen::drawPath(std::string_view commands) {
    for (const PathLine& line : parseDrawPath(commands)) {
        long x = pos_.x;
        long y = pos_.y;
        // Both ends belong to the line: a move of n points sets n + 1 of them.
        if (line.dy == 0 && line.dx != 0) {
            drawAcross(x, y, x + static_cast<long>(line.dx) * line.count);
        } else {
            drawPoints(x, y, line);
        }
        pos_ = {clampPosition(x + static_cast<long>(line.dx) * line.count),
                clampPosition(y + static_cast<long>(line.dy) * line.count)};
    }
}

// A level line, the part of it on the screen set as one run.
void GraphicsPen::drawAcross(long x0, long y, long x1) {
    if (y < 0 || y >= kPointsHigh) return;
    const long left = std::max(std::min(x0, x1), 0L);
    const long right = std::min(std::max(x0, x1), static_cast<long>(kPointsWide - 1));
    if (left <= right)
        screen_.setPointRow(static_cast<int>(y), static_cast<int>(left), static_cast<int>(right));
}

void GraphicsPen::drawPoints(long x, long y, const PathLine& line) {
    for (int step = 0; step <= line.count; ++step) {
        const long px = x + static_cast<long>(line.dx) * step;
        const long py = y + static_cast<long>(line.dy) * step;
        if (px >= 0 && px < kPointsWide && py >= 0 && py < kPointsHigh)
            screen_.setPoint(static_cast<int>(px), static_cast<int>(py));
    }
}

}  // namespace console
