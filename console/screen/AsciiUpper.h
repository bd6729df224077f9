// The ASCII upper case of a character, the one case rule of names, drive letters, number
// letters and letter keys: a to z become A to Z, every other byte stays as it is.
#pragma once

namespace console {

constexpr char asciiUpper(char ch) {
    return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

}  // namespace console
