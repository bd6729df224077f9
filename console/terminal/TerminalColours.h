// The PC's 16 foreground and 8 background colours on a curses terminal: 16 colours where
// the terminal has them, else 8 with bright foregrounds in bold, else (also when NO_COLOR
// asks for no colours) bold and reverse.
#pragma once

namespace console {

// The curses colour number of a PC colour 0..7 (the PC orders blue, green, cyan, red,
// magenta, brown, grey; curses red, green, yellow, blue, magenta, cyan, white).
int cursesColourOf(int pcColour);

class TerminalColours {
  public:
    struct Look {
        unsigned attributes = 0;  // curses attributes (bold, reverse, dim)
        short pair = 0;
        bool hideText = false;  // the text would be invisible: draw a blank
    };

    // After curses has started: sets up the colour pairs the terminal can hold.
    void start();
    Look lookFor(int foreground, int background) const;

  private:
    enum class Mode { Mono, Eight, Sixteen };
    Mode mode_ = Mode::Mono;
};

}  // namespace console
