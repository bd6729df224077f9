// Field layouts written out in tests: the starts of the fields and a letter for each type.
#pragma once

#include <string>
#include <vector>

#include "converter/FieldLayout.h"

namespace testing_support {

// Fields from their starts (the last start is the template width + 1); each type is one
// of 't' (text), 'n' (numeric) or 'o' (omitted).
inline converter::FieldLayout layoutOf(std::vector<int> starts, std::string types) {
    converter::FieldLayout layout;
    layout.fieldCount = static_cast<int>(types.size());
    for (std::size_t i = 0; i < starts.size(); ++i)
        layout.fieldStart[i] = starts[i];
    for (std::size_t k = 1; k <= types.size(); ++k) {
        layout.isNumeric[k] = types[k - 1] == 'n';
        layout.isOmitted[k] = types[k - 1] == 'o';
    }
    return layout;
}

}  // namespace testing_support
