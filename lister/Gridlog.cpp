// STUB: to be written (GRIDLOG's main flow).
#include "lister/Gridlog.h"

namespace lister {

void runGridlog(console::Console& con) {
    con.clearScreen();
    con.writeItem("GRIDLOG -- press a key", console::After::EndLine);
    con.waitForKey();
    con.pollKey();
}

}  // namespace lister
