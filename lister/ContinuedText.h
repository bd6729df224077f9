// The part of a cell's text that is still to be printed: once the text is continued, "&"
// and two blanks in front of what follows the characters printed. The text itself is never
// written: the rest is where it goes on in the text and whether the mark stands before it,
// so that a line never reads back bytes the line before has just written.
#pragma once

#include <cstddef>
#include <string_view>

#include "console/screen/ShortRuns.h"

namespace lister {

inline constexpr char kContinuedMark[] = "&  ";
inline constexpr std::size_t kContinuedMarkLength = sizeof kContinuedMark - 1;

struct TextRest {
    std::size_t from = 0;  // the first character of the text not yet printed
    bool marked = false;   // the mark stands before it

    std::size_t markLength() const { return marked ? kContinuedMarkLength : 0; }
    std::size_t length(std::string_view text) const { return markLength() + text.size() - from; }
    // Puts the first `count` characters of the rest (at most its length) at `out`.
    void put(char* out, std::string_view text, std::size_t count) const {
        if (marked) {
            for (std::size_t i = 0; i < kContinuedMarkLength && i < count; ++i)
                out[i] = kContinuedMark[i];
            if (count <= kContinuedMarkLength) return;
            out += kContinuedMarkLength;
            count -= kContinuedMarkLength;
        }
        console::copyShort(out, text.data() + from, count);
    }
    // The rest once its first `printed` characters went on a line: the mark and what follows
    // them. A line gives a text at least a cell's width, 5 characters or more, so the mark
    // itself is always among those printed.
    TextRest after(std::size_t printed) const { return {from + printed - markLength(), true}; }
};

}  // namespace lister
