// The terminal key decoder: CSI and SS3 sequences of xterm-like terminals (also the
// variants of rxvt and the Linux console), Alt as an Esc prefix, and UTF-8 characters.
#include "console/terminal/KeyDecoder.h"

#include <vector>

#include "console/screen/AsciiCase.h"
#include "console/screen/CodePage437.h"
#include "console/screen/KeyEvent.h"

namespace console {

namespace {

using Kind = DecodedKey::Kind;

// The PC codes of a key alone and with Shift, Ctrl or Alt held.
struct KeyCodes {
    int plain = 0, shift = 0, ctrl = 0, alt = 0;
};

constexpr KeyCodes kHome{key::Home, key::Home, key::CtrlHome, 151};
constexpr KeyCodes kUp{key::Up, key::Up, 141, 152};
constexpr KeyCodes kPgUp{key::PgUp, key::PgUp, 132, 153};
constexpr KeyCodes kLeft{key::Left, key::Left, key::CtrlLeft, 155};
constexpr KeyCodes kRight{key::Right, key::Right, key::CtrlRight, 157};
constexpr KeyCodes kEnd{key::End, key::End, key::CtrlEnd, 159};
constexpr KeyCodes kDown{key::Down, key::Down, 145, 160};
constexpr KeyCodes kPgDn{key::PgDn, key::PgDn, 118, 161};
constexpr KeyCodes kIns{key::Ins, key::Ins, 146, 162};
constexpr KeyCodes kDel{key::Del, key::Del, 147, 163};
constexpr KeyCodes kF11{133, 135, 137, 139};
constexpr KeyCodes kF12{134, 136, 138, 140};

// F1..F10: 59..68 alone, 84..93 with Shift, 94..103 with Ctrl, 104..113 with Alt.
constexpr KeyCodes functionKey(int n) {
    return {key::F1 + n - 1, 84 + n - 1, 94 + n - 1, 104 + n - 1};
}
// F13..F20, which the Linux console sends for Shift with F1..F8: shifted already.
constexpr KeyCodes shiftedFunctionKey(int n) {
    const KeyCodes unshifted = functionKey(n);
    return {unshifted.shift, unshifted.shift, unshifted.ctrl, unshifted.alt};
}

// The modifier parameter of xterm is 1 + (1 Shift, 2 Alt, 4 Ctrl); Ctrl wins over Alt,
// Alt over Shift, as the PC keyboard has one code per key and shift state.
enum class Modifier { None, Shift, Alt, Ctrl };

Modifier modifierOf(int parameter) {
    if (parameter < 2) return Modifier::None;
    const int bits = parameter - 1;
    if (bits & 4) return Modifier::Ctrl;
    if (bits & 2) return Modifier::Alt;
    if (bits & 1) return Modifier::Shift;
    return Modifier::None;
}

int codeFor(const KeyCodes& codes, Modifier modifier) {
    switch (modifier) {
        case Modifier::Shift:
            return codes.shift;
        case Modifier::Ctrl:
            return codes.ctrl;
        case Modifier::Alt:
            return codes.alt;
        case Modifier::None:
            break;
    }
    return codes.plain;
}

DecodedKey keyText(std::string raw, std::size_t length) {
    return {Kind::Key, std::move(raw), length};
}
DecodedKey extended(int scanCode, std::size_t length) {
    return keyText(extendedKey(scanCode), length);
}
DecodedKey ignored(std::size_t length) {
    return {Kind::Ignored, {}, length};
}
DecodedKey incomplete() {
    return {Kind::Incomplete, {}, 0};
}
DecodedKey loneEsc() {
    return keyText("\x1b", 1);
}

// The keys of "ESC [ n ~" (and of rxvt's ^ $ @ endings) by their number n.
const KeyCodes* tildeKey(int n) {
    static const KeyCodes kF[10] = {functionKey(1), functionKey(2), functionKey(3), functionKey(4),
                                    functionKey(5), functionKey(6), functionKey(7), functionKey(8),
                                    functionKey(9), functionKey(10)};
    switch (n) {
        case 1:
        case 7:
            return &kHome;
        case 2:
            return &kIns;
        case 3:
            return &kDel;
        case 4:
        case 8:
            return &kEnd;
        case 5:
            return &kPgUp;
        case 6:
            return &kPgDn;
        case 23:
            return &kF11;
        case 24:
            return &kF12;
        default:
            break;
    }
    static const KeyCodes kShiftedF[8] = {
        shiftedFunctionKey(1), shiftedFunctionKey(2), shiftedFunctionKey(3), shiftedFunctionKey(4),
        shiftedFunctionKey(5), shiftedFunctionKey(6), shiftedFunctionKey(7), shiftedFunctionKey(8)};
    if (n >= 11 && n <= 15) return &kF[n - 11];
    if (n >= 17 && n <= 21) return &kF[n - 12];
    // F13..F20 skip the numbers 27 and 30, as F6..F10 skip 16.
    if (n == 25 || n == 26) return &kShiftedF[n - 25];
    if (n == 28 || n == 29) return &kShiftedF[n - 26];
    if (n >= 31 && n <= 34) return &kShiftedF[n - 27];
    return nullptr;
}

// The keys of a sequence ending in a letter: cursor keys, Home, End, F1..F4.
const KeyCodes* letterKey(char final) {
    static const KeyCodes kF1 = functionKey(1), kF2 = functionKey(2), kF3 = functionKey(3),
                          kF4 = functionKey(4);
    switch (final) {
        case 'A':
            return &kUp;
        case 'B':
            return &kDown;
        case 'C':
            return &kRight;
        case 'D':
            return &kLeft;
        case 'H':
            return &kHome;
        case 'F':
            return &kEnd;
        case 'P':
            return &kF1;
        case 'Q':
            return &kF2;
        case 'R':
            return &kF3;
        case 'S':
            return &kF4;
        default:
            return nullptr;
    }
}

// "ESC [ params final", the final byte at `bytes[end]`.
DecodedKey csiKey(const std::vector<int>& params, char final, std::size_t length) {
    const int first = params.empty() ? 1 : params[0];
    const int modifierParam = params.size() >= 2 ? params[1] : 1;
    Modifier modifier = modifierOf(modifierParam);
    switch (final) {
        case '~':
        case '^':
        case '$':
        case '@': {
            // rxvt marks Ctrl with ^, Shift with $ and both with @.
            if (final == '^' || final == '@') modifier = Modifier::Ctrl;
            if (final == '$') modifier = Modifier::Shift;
            const KeyCodes* codes = tildeKey(first);
            return codes ? extended(codeFor(*codes, modifier), length) : ignored(length);
        }
        case 'Z':
            return extended(15, length);  // Shift+Tab
        case 'a':
        case 'b':
        case 'c':
        case 'd': {
            // rxvt's Shift with the cursor keys.
            const KeyCodes* codes = letterKey(asciiUpper(final));
            return extended(codes->shift, length);
        }
        default:
            break;
    }
    if (const KeyCodes* codes = letterKey(final))
        return extended(codeFor(*codes, modifier), length);
    return ignored(length);
}

DecodedKey decodeCsi(std::string_view bytes, bool moreMayFollow) {
    // The Linux console's F1..F5: "ESC [ [ A" to "ESC [ [ E".
    if (bytes.size() >= 3 && bytes[2] == '[') {
        if (bytes.size() < 4) return moreMayFollow ? incomplete() : loneEsc();
        if (bytes[3] >= 'A' && bytes[3] <= 'E') return extended(key::F1 + (bytes[3] - 'A'), 4);
        return ignored(4);
    }
    std::vector<int> params;
    bool inNumber = false;
    for (std::size_t i = 2; i < bytes.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b >= '0' && b <= '9') {
            if (!inNumber) params.push_back(0);
            inNumber = true;
            params.back() = params.back() * 10 + (b - '0');
            if (params.back() > 9999) params.back() = 9999;
        } else if (b == ';' || b == ':') {
            if (!inNumber) params.push_back(1);
            inNumber = false;
        } else if (b == '$' && inNumber) {
            return csiKey(params, '$', i + 1);
        } else if ((b >= 0x3C && b <= 0x3F) || (b >= 0x20 && b <= 0x2F)) {
            // private markers and intermediates: part of some report, not of a key
            params.push_back(-1);
            inNumber = false;
        } else if (b >= 0x40 && b <= 0x7E) {
            for (int p : params)
                if (p < 0) return ignored(i + 1);
            return csiKey(params, static_cast<char>(b), i + 1);
        } else {
            // Not a sequence after all: the Esc was a key of its own.
            return loneEsc();
        }
    }
    return moreMayFollow ? incomplete() : loneEsc();
}

// "ESC O final" (with an optional modifier digit before the final on older xterms).
DecodedKey decodeSs3(std::string_view bytes, bool moreMayFollow) {
    std::size_t i = 2;
    int modifierParam = 1;
    if (i < bytes.size() && bytes[i] >= '1' && bytes[i] <= '9') modifierParam = bytes[i++] - '0';
    if (i >= bytes.size()) {
        if (moreMayFollow) return incomplete();
        return extended(letterScanCode('O'), 2);  // Alt+O
    }
    const char final = bytes[i];
    const std::size_t length = i + 1;
    if (const KeyCodes* codes = letterKey(final))
        return extended(codeFor(*codes, modifierOf(modifierParam)), length);
    // rxvt's Ctrl with the cursor keys.
    switch (final) {
        case 'a':
            return extended(kUp.ctrl, length);
        case 'b':
            return extended(kDown.ctrl, length);
        case 'c':
            return extended(kRight.ctrl, length);
        case 'd':
            return extended(kLeft.ctrl, length);
        default:
            break;
    }
    // The numeric keypad in application mode types its characters.
    static constexpr std::string_view kPadFinals = "MjklmnoXpqrstuvwxy";
    static constexpr std::string_view kPadChars = "\r*+,-./=0123456789";
    if (const auto at = kPadFinals.find(final); at != std::string_view::npos)
        return keyText(std::string(1, kPadChars[at]), length);
    return ignored(length);
}

// Esc followed by a character: Alt with that key.
DecodedKey decodeAlt(unsigned char ch) {
    if (const int scan = letterScanCode(static_cast<char>(ch)); scan != 0) return extended(scan, 2);
    if (ch >= '1' && ch <= '9') return extended(120 + (ch - '1'), 2);
    if (ch == '0') return extended(129, 2);
    if (ch == '-') return extended(130, 2);
    if (ch == '=') return extended(131, 2);
    return loneEsc();  // the Esc key, then that character on its own
}

DecodedKey decodeEscape(std::string_view bytes, bool moreMayFollow) {
    if (bytes.size() == 1) return moreMayFollow ? incomplete() : loneEsc();
    switch (bytes[1]) {
        case '[':
            return decodeCsi(bytes, moreMayFollow);
        case 'O':
            return decodeSs3(bytes, moreMayFollow);
        default:
            return decodeAlt(static_cast<unsigned char>(bytes[1]));
    }
}

DecodedKey typedCharacter(char32_t cp, std::size_t length) {
    const int pc = unicodeToCp437(cp);
    if (pc < 0) return ignored(length);
    return keyText(std::string(1, static_cast<char>(pc)), length);
}

DecodedKey decodeUtf8(std::string_view bytes, bool moreMayFollow) {
    const unsigned char lead = static_cast<unsigned char>(bytes[0]);
    std::size_t length = 0;
    char32_t cp = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
    } else {
        return ignored(1);
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= bytes.size()) return moreMayFollow ? incomplete() : ignored(i);
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        if ((b & 0xC0) != 0x80) return ignored(i);
        cp = (cp << 6) | (b & 0x3F);
    }
    return typedCharacter(cp, length);
}

}  // namespace

DecodedKey decodeKey(std::string_view bytes, bool moreMayFollow, bool utf8) {
    const unsigned char first = static_cast<unsigned char>(bytes[0]);
    switch (first) {
        case 0x1B:
            return decodeEscape(bytes, moreMayFollow);
        // Terminals send 127 or 8 for Backspace; the PC key is 8.
        case 0x7F:
        case 0x08:
            return keyText("\b", 1);
        // Enter is CR; LF is Ctrl+J, a control key of its own on the PC.
        case '\r':
            return keyText("\r", 1);
        // Ctrl+@ (Ctrl+Space) is an extended key on the PC.
        case 0x00:
            return extended(3, 1);
        default:
            break;
    }
    if (first < 0x80) return keyText(std::string(1, static_cast<char>(first)), 1);
    if (!utf8) return typedCharacter(first, 1);
    return decodeUtf8(bytes, moreMayFollow);
}

}  // namespace console
