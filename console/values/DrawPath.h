// The move commands of a drawing path: U, D, L or R (either case), each followed by a count.
#pragma once

#include <string_view>
#include <vector>

namespace console {

struct PathLine {
    int dx = 0;  // -1, 0 or 1 per point
    int dy = 0;
    int count = 0;  // points moved
};

// Blanks and semicolons may stand between commands; a command without a count moves one
// point. Any other character, or a count above 32767, raises code 5 (Illegal function call).
std::vector<PathLine> parseDrawPath(std::string_view commands);

}  // namespace console
