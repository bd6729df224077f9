// The editor of one entry line: the user types and edits the entry in place on the screen,
// from the cursor on, and Enter accepts it.
#pragma once

#include <string>

#include "console/screen/KeyEvent.h"
#include "console/screen/ScreenGeometry.h"

namespace console {

class Console;
class Screen;

class LineEditor {
  public:
    explicit LineEditor(Console& console);
    // Edits until Enter, then ends the line and returns the entry. Ctrl+C ends the run.
    std::string edit();

  private:
    bool apply(const KeyEvent& key);  // true when the entry is accepted
    bool applyCharacter(int code);
    void applyExtended(int code);
    void type(char ch);
    void show();
    void makeRoom(int length);
    ScreenPos positionOf(int index) const;

    Console& console_;
    Screen& screen_;
    ScreenPos start_;  // where the entry's first character stands
    std::string text_;
    int cursor_ = 0;  // index in text_ of the character at the cursor
    int shown_ = 0;   // characters the last showing put on the screen
    int limit_ = 0;
    bool insert_ = false;
};

}  // namespace console
