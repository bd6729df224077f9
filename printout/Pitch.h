// Character pitches of a dot-matrix printer, measured in exact whole units along the line.
#pragma once

namespace printout {

// One unit is 1/1710 inch: a normal character (10 per inch) is 171 units and a condensed one
// (17.1 per inch) is 100, so every carriage position on any mix of pitches is a whole number.
constexpr int unitsPerInch = 1710;

struct Pitch {
    bool condensed = false;
    bool expanded = false;  // double width, on top of normal or condensed

    int charWidth() const { return (condensed ? 100 : 171) * (expanded ? 2 : 1); }
    bool operator==(const Pitch&) const = default;
};

}  // namespace printout
