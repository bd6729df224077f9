// STUB: to be written (graphics screen, points and drawing paths).
#include "console/Console.h"

namespace console {

void Console::setGraphicsScreen() {
    graphicsAvailable_ = backend_.enterGraphics();
    graphics_ = graphicsAvailable_;
    clearScreen();
}
void Console::plotPoint(int x, int y) { screen_.setPoint(x, y); }
void Console::drawPath(std::string_view) {}

}  // namespace console
