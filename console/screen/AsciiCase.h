// The ASCII case of a character, the one case rule of names, drive letters, number letters,
// letter keys and script words: a to z and A to Z change case, every other byte stays as it
// is.
#pragma once

#include <algorithm>
#include <string_view>

namespace console {

constexpr char asciiUpper(char ch) {
    return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

constexpr char asciiLower(char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

// Whether two texts are the same but for the ASCII case of their letters.
constexpr bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

}  // namespace console
