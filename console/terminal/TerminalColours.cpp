// Colour pairs for every PC foreground and background.
#include "console/terminal/TerminalColours.h"

#include <curses.h>

#include <cstdlib>

namespace console {

int cursesColourOf(int pcColour) {
    static constexpr int kColours[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                        COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
    return kColours[pcColour & 7];
}

namespace {

// With 16 colours: one pair per foreground and background.
short sixteenPair(int foreground, int background) {
    return static_cast<short>(1 + foreground + 16 * background);
}
// With 8 colours: pair 0 is the terminal's own, so black on black has no pair; it shows
// nothing, and bright black on black falls back to dim grey.
short eightPair(int foreground, int background) {
    return static_cast<short>((foreground & 7) + 8 * background);
}

// NO_COLOR set to anything but the empty text asks for no colours at all: the terminal
// is then treated as a monochrome one, on which bright text is bold.
bool colourRefused() {
    const char* refusal = std::getenv("NO_COLOR");
    return refusal && *refusal;
}

}  // namespace

void TerminalColours::start() {
    mode_ = Mode::Mono;
    if (colourRefused() || !has_colors() || start_color() == ERR) return;
    if (COLORS >= 16 && COLOR_PAIRS > 16 * 8) {
        mode_ = Mode::Sixteen;
        for (int bg = 0; bg < 8; ++bg)
            for (int fg = 0; fg < 16; ++fg)
                init_pair(sixteenPair(fg, bg),
                          static_cast<short>(cursesColourOf(fg) + (fg >= 8 ? 8 : 0)),
                          static_cast<short>(cursesColourOf(bg)));
    } else if (COLORS >= 8 && COLOR_PAIRS >= 8 * 8) {
        mode_ = Mode::Eight;
        for (int bg = 0; bg < 8; ++bg)
            for (int fg = 0; fg < 8; ++fg)
                if (eightPair(fg, bg) != 0)
                    init_pair(eightPair(fg, bg), static_cast<short>(cursesColourOf(fg)),
                              static_cast<short>(cursesColourOf(bg)));
    }
}

TerminalColours::Look TerminalColours::lookFor(int foreground, int background) const {
    foreground &= 15;
    background &= 7;
    const bool bright = foreground >= 8;
    switch (mode_) {
        case Mode::Sixteen:
            return {0, sixteenPair(foreground, background), false};
        case Mode::Eight:
            if (eightPair(foreground, background) == 0) {
                if (bright) return {static_cast<unsigned>(A_DIM), eightPair(7, 0), false};
                return {0, eightPair(7, 0), true};
            }
            return {bright ? static_cast<unsigned>(A_BOLD) : 0u, eightPair(foreground, background),
                    false};
        case Mode::Mono:
            break;
    }
    if (foreground == background) return {0, 0, true};
    unsigned attributes = bright ? static_cast<unsigned>(A_BOLD) : 0u;
    if (background != 0) attributes |= static_cast<unsigned>(A_REVERSE);
    return {attributes, 0, false};
}

}  // namespace console
