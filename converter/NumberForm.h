// How a numeric field whose value is not zero is written for today's tools, which read
// numbers in the common form only: as that number written plainly, as the value the
// converter's own rule reads in a form they do not (&H1F, 1 234), or, when other characters
// follow the number (12AB), as the text it is, since no tool reads it as that number.
#pragma once

#include <string_view>

namespace converter {

struct NumberForm {
    enum class Kind { Plain, Value, Text };
    Kind kind = Kind::Text;
    char* plainEnd = nullptr;  // Plain: the end of the plain writing
    double value = 0;          // Value: the converter's value of the field
    std::string_view text;     // Text: the field without the blanks around it
};

// The form of a numeric field (the zero test has found its value not 0). A Plain number is
// written at `plain`, which has room for field.size() + 1 characters. Raises code 6 for a
// number beyond the number range.
NumberForm numberForm(std::string_view field, char* plain);

// A value in plain decimal, in the fewest digits that read back as it ("31", "0.25",
// "1e+20"); at most 24 characters.
char* putDecimal(double value, char* out);

}  // namespace converter
