// Cutting the characters of a field out of a record.
#include "converter/FieldLayout.h"

#include <cstddef>

namespace converter {

std::string_view textPart(std::string_view text, int start, int count) {
    const auto from = static_cast<std::size_t>(start - 1);
    // Checked before substr, which throws for a start past the end and would take a negative
    // count, once cast, as a huge one. A count that runs over is cut: 10 characters, start 8,
    // count 5 give 3.
    if (count <= 0 || from >= text.size()) return {};
    return text.substr(from, static_cast<std::size_t>(count));
}

std::string_view fieldPart(std::string_view record, const FieldLayout& layout, int k) {
    // The next field's start is this one's end: starts 1 and 6 give 5 columns.
    const int start = layout.fieldStart[k - 1];
    return textPart(record, start, layout.fieldStart[k] - start);
}

std::string_view fieldPart(std::string_view record, const console::ColumnMap& columns,
                           const FieldLayout& layout, int k) {
    const int start = layout.fieldStart[k - 1];
    return columns.part(record, start, layout.fieldStart[k] - start);
}

}  // namespace converter
