// Reading the text of a finished line entry as a whole number or as a text, with the
// outcomes that make the entry be asked again.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace console {

struct NumberEntry {
    enum class Outcome { Value, Redo, Overflow };
    Outcome outcome = Outcome::Value;
    int value = 0;
};

// Blanks are ignored, the number is read as numericValue reads it and rounded to a whole
// number, halves away from zero. Anything but blanks after the number asks again; a value
// outside -32768..32767 is an overflow. The empty entry is 0.
NumberEntry parseNumberEntry(std::string_view entry);

// Blanks at both ends are dropped; an entry that starts with a double quote is the text up
// to the next one. A comma outside quotes gives nothing: the entry is asked again.
std::optional<std::string> parseTextEntry(std::string_view entry);

}  // namespace console
