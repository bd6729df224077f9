// Paper names as the command line gives them.
#include "printout/Paper.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace printout {

std::optional<Paper> paperNamed(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "letter") return Paper::Letter;
    if (lower == "a4") return Paper::A4;
    return std::nullopt;
}

}  // namespace printout
