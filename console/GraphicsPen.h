// The pen of the graphics screen: the drawing position, the points set at it and the paths
// drawn from it, into the points of the Screen.
#pragma once

#include <string_view>

#include "console/screen/Screen.h"

namespace console {

struct PathLine;

class GraphicsPen {
  public:
    explicit GraphicsPen(Screen& screen) : screen_(screen) {}

    // Inline: GRIDLOG sets a point for every cell it collects.
    void plotPoint(int x, int y) {
        screen_.setPoint(x, y);
        pos_ = {x, y};
    }
    // Raises 5 (Illegal function call) for commands that do not read as a path; nothing is
    // drawn then.
    void drawPath(std::string_view commands);

  private:
    void drawAcross(long x0, long y, long x1);
    void drawPoints(long x, long y, const PathLine& line);

    Screen& screen_;
    struct DrawPosition {
        int x = 0;
        int y = 0;
    } pos_;
};

}  // namespace console
