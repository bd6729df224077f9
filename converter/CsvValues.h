// Reading one line of RFC 4180 CSV into its values, as the layout file is written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace converter {

// Why a line is not CSV.
struct CsvError {
    std::string why;
};

// The values between the commas of a line; a quoted value has "" for a quote in it. Blanks
// around a value, or around a quoted one, are not part of it. Raises CsvError for a quoted
// value without its closing quote or with more than blanks after it.
std::vector<std::string> csvValues(std::string_view line);

}  // namespace converter
