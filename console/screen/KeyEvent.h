// Keys as values: the raw key text that polling returns, and the KeyEvent the programs
// build from it (the typed character, or an empty text and the scan code of an extended key).
#pragma once

#include <string>

namespace console {

struct KeyEvent {
    std::string text;  // the typed character; empty for an extended key
    int code = 0;      // its character code, or the scan code of an extended key
    bool extended() const { return text.empty(); }
    friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

// A raw key text is empty (no key), one character, or NUL followed by the scan code.
inline KeyEvent keyEventFrom(const std::string& raw) {
    if (raw.size() >= 2 && raw[0] == '\0') return KeyEvent{"", static_cast<unsigned char>(raw[1])};
    if (raw.empty()) return KeyEvent{"", 0};
    return KeyEvent{raw.substr(0, 1), static_cast<unsigned char>(raw[0])};
}

inline std::string extendedKey(int scanCode) {
    return std::string(1, '\0') + static_cast<char>(scanCode);
}

// The scan code of a letter key (A..Z, either case), as Alt with that letter delivers it; 0
// for any other character.
int letterScanCode(char letter);

// Scan codes of the extended keys and the ordinary codes the programs name.
namespace key {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Esc = 27;
inline constexpr int GreyPlus = 43;  // the grey + and - keys type "+" and "-"
inline constexpr int GreyMinus = 45;
inline constexpr int CtrlC = 3;
inline constexpr int F1 = 59;  // F1..F10 are 59..68
inline constexpr int Home = 71;
inline constexpr int Up = 72;
inline constexpr int PgUp = 73;
inline constexpr int Left = 75;
inline constexpr int Right = 77;
inline constexpr int End = 79;
inline constexpr int Down = 80;
inline constexpr int PgDn = 81;
inline constexpr int Ins = 82;
inline constexpr int Del = 83;
inline constexpr int CtrlLeft = 115;
inline constexpr int CtrlRight = 116;
inline constexpr int CtrlEnd = 117;
inline constexpr int CtrlHome = 119;
}  // namespace key

}  // namespace console
