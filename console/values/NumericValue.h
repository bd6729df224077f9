// The numeric value of a text, as the programs read numbers from texts: blanks, tabs and
// line feeds ignored anywhere, an optional sign, digits with one point, an E or D exponent,
// "%", "#" or "!" ending the number, &H and &O integers. Beyond the number range: code 6.
#pragma once

#include <cstddef>
#include <string_view>

namespace console {

struct NumberScan {
    double value = 0;
    std::size_t end = 0;  // index of the first character that is not part of the number
};

// Reads as much of `text` as forms a number; raises code 6 (Overflow) beyond the range.
NumberScan scanNumber(std::string_view text);
double numericValue(std::string_view text);

}  // namespace console
