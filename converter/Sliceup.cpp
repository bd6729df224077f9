// STUB: to be written (SLICEUP's steps).
#include "converter/Sliceup.h"

namespace converter {

void runSliceup(console::Console& con) {
    con.setLockKeys(true);
    con.clearScreen();
    con.moveCursor(3, 10);
    con.writeItem("SLICEUP -- press a key", console::After::EndLine);
    con.waitForKey();
    con.pollKey();
}

}  // namespace converter
