// The screen routines every step shares: reading a key, the status line in row 25, and
// the "Press a key to continue..." pause.
#pragma once

#include "console/screen/KeyEvent.h"
#include "converter/Session.h"

namespace converter {

// Waits for the next key, which is never echoed.
console::KeyEvent readKey(Session& session);
// Clears the screen and draws the status line; the cursor is left in row 24, column 1.
void showHeader(Session& session);
// An empty line, the bright "Press a key to continue...", and a wait for any key.
void pressAKeyToContinue(Session& session);

}  // namespace converter
