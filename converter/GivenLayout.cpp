// Marking a given layout and matching its fields to the finished marking.
#include "converter/GivenLayout.h"

#include <algorithm>

namespace converter {

void markGivenLayout(ConverterState& st, const FieldLayout& given) {
    const int width = st.samples.maxRecordWidth;
    FieldLayout& layout = st.fieldLayout;
    Marking& marking = st.marking;
    int last = 1;  // the last field that starts within the samples
    while (last < given.fieldCount && given.fieldStart[last] <= width)
        ++last;
    layout.fieldCount = last - 1;
    for (int k = 1; k < last; ++k)
        layout.fieldStart[k] = given.fieldStart[k];
    marking.markerColumn = std::min(given.fieldStart[last] - 1, width);
    int k = 1;
    for (int column = 1; column <= marking.markerColumn; ++column) {
        while (k < last && column >= layout.fieldStart[k])
            ++k;
        marking.markerLine[column - 1] = fieldLetter(k);
    }
}

bool takeGivenType(FieldLayout& marked, int k, const LayoutFile& given) {
    const FieldLayout& from = given.layout;
    const bool lastMarked = k == marked.fieldCount;
    for (int j = 1; j <= from.fieldCount; ++j) {
        if (from.fieldStart[j - 1] != marked.fieldStart[k - 1]) continue;
        // The last field marked ends where the samples do: it is the given one if that
        // ends there or later, or is the last one too.
        const bool sameEnd =
            from.fieldStart[j] == marked.fieldStart[k] ||
            (lastMarked && (j == from.fieldCount || from.fieldStart[j] > marked.fieldStart[k]));
        if (!sameEnd) continue;
        marked.name[k] = from.name[j];
        if (given.typesFromFirstRecord & (1u << j)) return false;
        marked.isNumeric[k] = from.isNumeric[j];
        marked.isOmitted[k] = from.isOmitted[j];
        return true;
    }
    return false;
}

}  // namespace converter
