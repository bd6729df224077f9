// A small fixed-width input file on drive A (five samples and one record wider than all of
// them) and a drive B that can be listed; the keys that reach its template screen.
#pragma once

#include <string>

#include "tests/converter/SliceupHarness.h"

namespace testing_support {

inline constexpr const char* kFruitRecords =
    "APPLE     12.5XYZ  7\r\n"
    "PE\"AR     0.00ABC\r\n"
    "\r\n"
    "PLUM    -3    QQQ  5\r\n"
    "FIG     3     ABC  2\r\n"
    "PLUM    -3    QQQ  5EXTRA\r\n";

inline void writeFruitDrives(const TempDir& dir) {
    dir.write("A/FRUIT.TXT", kFruitRecords);
    dir.makeListableDrive('B');
}

// From the start to the template screen of A:FRUIT.TXT, output B:FRUIT.PRN.
inline const std::string kToFruitTemplate = "afruit.txt<Enter>bfruit.prn<Enter>";

// Marks fields 1-8, 9-14, 15-17 and 18-20 and finishes.
inline std::string fruitMarking() {
    return "<Right*8>+<Right*5>+<Right*2>+<Enter>";
}

}  // namespace testing_support
