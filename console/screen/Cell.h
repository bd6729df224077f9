// One character cell of the text screen: the PC character byte and its colours.
#pragma once

#include <cstdint>

namespace console {

struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t foreground = 7;  // 0..15
    std::uint8_t background = 0;  // 0..7
    friend bool operator==(const Cell&, const Cell&) = default;
};

}  // namespace console
