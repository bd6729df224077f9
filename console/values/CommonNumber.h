// Numbers in the common form that today's spreadsheets and data tools read as numbers: an
// optional sign, digits (optionally grouped by commas in threes), an optional point and
// fraction, an optional exponent with E or D. The programs' own numeric value reads more
// (blanks inside a number, &H and &O, a number followed by other characters) and less (it
// stops at a grouping comma); this is the rule for writing a value where those tools read it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace console {

// Whether `text`, without the blanks around it, is one number in the common form: "-12",
// "1,234", "12.50", ".5", "5.", "1.5E3", "1D-3". Not: "", "+", "1,23", "12 34", "12AB",
// "&H1F", "1E", "$5".
bool isCommonNumber(std::string_view text);

// A number in the common form written plainly, as every reader takes it: the grouping
// commas and a leading + dropped, leading zeros dropped, a zero before a lone point, no
// point without a fraction, D as E ("+1,234.50" gives "1234.50", ".5D3" gives "0.5E3").
// Writes at most text.size() + 1 characters at `out` and returns their end, or nullptr
// (writing nothing that counts) when `text` is no number in the common form.
char* putPlainNumber(std::string_view text, char* out);

// The same as a text; empty when `text` is no number in the common form.
std::string plainNumber(std::string_view text);

}  // namespace console
