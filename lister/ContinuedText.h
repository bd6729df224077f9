// The part of a cell's text that is still to be printed, kept inside the text itself: a
// continued part is "&" and two blanks in front of what follows the characters printed.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

namespace lister {

inline constexpr char kContinuedMark[] = "&  ";
inline constexpr std::size_t kContinuedMarkLength = sizeof kContinuedMark - 1;

// The rest of the text from `start` on loses its first `printed` characters and gains the
// mark in front; returns where the new rest starts. The mark is written over the last
// characters printed, so the rest of a long text is never moved, however many lines it takes.
inline std::size_t continueText(std::string& text, std::size_t start, std::size_t printed) {
    if (printed < kContinuedMarkLength) {
        text.replace(start, printed, kContinuedMark);
        return start;
    }
    start += printed - kContinuedMarkLength;
    std::memcpy(text.data() + start, kContinuedMark, kContinuedMarkLength);
    return start;
}

}  // namespace lister
