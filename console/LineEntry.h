// Line entry with a "? " prompt: a whole number or a text, asked again until it reads.
#pragma once

#include <string>
#include <string_view>

namespace console {

class Console;

class LineEntry {
  public:
    explicit LineEntry(Console& console) : console_(console) {}
    // Writes the prompt and "? ", then edits lines (LineEditor) until one reads.
    int readNumber(std::string_view prompt);
    std::string readText(std::string_view prompt);

  private:
    void askAgain(bool overflow);

    Console& console_;
};

}  // namespace console
