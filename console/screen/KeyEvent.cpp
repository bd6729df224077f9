// The scan codes of the letter keys.
#include "console/screen/KeyEvent.h"

#include "console/screen/AsciiCase.h"

namespace console {

int letterScanCode(char letter) {
    // The PC keyboard's scan codes of the letter keys, A to Z.
    static const int kCodes[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                   49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
    letter = asciiUpper(letter);
    if (letter < 'A' || letter > 'Z') return 0;
    return kCodes[letter - 'A'];
}

}  // namespace console
