// The routines every step shares. A step waits for its key asleep in the console, not
// polling, and every screen builds up from the status line that showHeader leaves.
#include "converter/ScreenRoutines.h"

#include <string>

namespace converter {

using console::After;

console::KeyEvent readKey(Session& session) {
    std::string raw = session.con.pollKey();
    while (raw.empty()) {
        session.con.waitForKey();
        raw = session.con.pollKey();
    }
    return console::keyEventFrom(raw);
}

namespace {
// Each half of the status line has 35 columns; a longer path is cut there so that the
// line stays in row 25.
std::string_view statusPart(const std::string& text) {
    return std::string_view(text).substr(0, 35);
}
}  // namespace

void showHeader(Session& session) {
    console::Console& con = session.con;
    const ConverterState& st = session.state;
    con.clearScreen();
    con.setColours(st.normalColour);
    con.moveCursor(25, 1);
    con.writeItem(statusPart(st.fileChoice.headerLeft));
    con.tabTo(36);
    con.writeItem("<SLICEUP>");
    con.tabTo(45);
    // Ending the line on row 25 scrolls the (blank) rows 1 to 24 and leaves the cursor on
    // row 24: every screen written from here builds up from the bottom.
    con.writeItem(statusPart(st.fileChoice.headerRight), After::EndLine);
}

void pressAKeyToContinue(Session& session) {
    console::Console& con = session.con;
    con.endLine();
    con.setColours(session.state.brightColour);
    con.writeItem("Press a key to continue...", After::EndLine);
    readKey(session);
}

}  // namespace converter
