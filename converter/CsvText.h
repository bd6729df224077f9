// A text as one field of a CSV line, as RFC 4180 has it and as Python's csv module and
// csvkit write it: between double quotes, each quote in it doubled, only when it holds a
// comma, a double quote, a carriage return or a line feed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace converter {

// Whether a CSV field of this text needs quotes.
bool csvNeedsQuotes(std::string_view text);

// Writes `text` (UTF-8) as a CSV field at `out`, which has room for 2 * text.size() + 2
// characters, and returns the end: between quotes, each quote doubled, when `quoted` (which
// csvNeedsQuotes tells, or the caller wants them anyway), and else as it is.
char* putCsvField(std::string_view text, bool quoted, char* out);

// The same, appended.
void appendCsvField(std::string& out, std::string_view text);

}  // namespace converter
