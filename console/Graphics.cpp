// The two-colour graphics screen: switching to it, setting points and drawing paths from
// the drawing position. The points themselves live in the Screen and move with the text.
#include <algorithm>

#include "console/Console.h"
#include "console/values/DrawPath.h"

namespace console {

namespace {
// Keeps the drawing position of a long run of moves far off the screen from overflowing.
constexpr long kFarthest = 1L << 24;
int clampPosition(long value) {
    return static_cast<int>(std::clamp(value, -kFarthest, kFarthest));
}
}  // namespace

// A display without the graphics mode keeps the text screen as it is; the point and path
// operations then fail, as they do on a text screen.
void Console::setGraphicsScreen() {
    graphicsAvailable_ = backend_.enterGraphics();
    graphics_ = graphicsAvailable_;
    if (!graphics_) return;
    screen_.setCursorShown(false);
    clearScreen();
}

void Console::plotPoint(int x, int y) {
    if (!graphics_) raiseError(err::IllegalFunctionCall, "setting a point");
    screen_.setPoint(x, y);
    drawPos_ = {x, y};
    screenChanged();
}

void Console::drawPath(std::string_view commands) {
    if (!graphics_) raiseError(err::IllegalFunctionCall, "drawing a path");
    for (const PathLine& line : parseDrawPath(commands)) {
        long x = drawPos_.x;
        long y = drawPos_.y;
        // Both ends belong to the line: a move of n points sets n + 1 of them.
        if (line.dy == 0 && line.dx != 0) {
            drawAcross(x, y, x + static_cast<long>(line.dx) * line.count);
        } else {
            drawPoints(x, y, line);
        }
        drawPos_ = {clampPosition(x + static_cast<long>(line.dx) * line.count),
                    clampPosition(y + static_cast<long>(line.dy) * line.count)};
    }
    screenChanged();
}

// A level line, the part of it on the screen set as one run.
void Console::drawAcross(long x0, long y, long x1) {
    if (y < 0 || y >= kPointsHigh) return;
    const long left = std::max(std::min(x0, x1), 0L);
    const long right = std::min(std::max(x0, x1), static_cast<long>(kPointsWide - 1));
    if (left <= right)
        screen_.setPointRow(static_cast<int>(y), static_cast<int>(left), static_cast<int>(right));
}

void Console::drawPoints(long x, long y, const PathLine& line) {
    for (int step = 0; step <= line.count; ++step) {
        const long px = x + static_cast<long>(line.dx) * step;
        const long py = y + static_cast<long>(line.dy) * step;
        if (px >= 0 && px < kPointsWide && py >= 0 && py < kPointsHigh)
            screen_.setPoint(static_cast<int>(px), static_cast<int>(py));
    }
}

}  // namespace console
