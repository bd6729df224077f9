// Boundaries and number fields from the column counters.
#include "converter/FieldGuess.h"

#include <algorithm>

#include "converter/FieldLayout.h"

namespace converter {

namespace {

struct Boundary {
    int column;
    int blanksBefore;  // 0 where digits and letters meet
};

// Columns that one record alone reaches are that record's words, not columns of the file.
constexpr std::int64_t kFewestToShowAColumn = 2;

bool blankEverywhere(const ColumnStatistics& statistics, int c) {
    return statistics.filled(c) == 0;
}

bool blankColumn(const ColumnStatistics& statistics, int c) {
    return blankEverywhere(statistics, c) && statistics.reach(c) >= kFewestToShowAColumn;
}

bool valuesStartHere(const ColumnStatistics& statistics, int c) {
    if (statistics.kindChanges(c) == 0 || statistics.reach(c) < kFewestToShowAColumn) return false;
    return statistics.starts(c) * 100 >= statistics.reach(c) * kNearlyAllPercent;
}

std::vector<Boundary> boundaries(const ColumnStatistics& statistics, int width) {
    std::vector<Boundary> found;
    int blanks = 0;  // blank columns right before c
    bool seenCharacter = false;
    for (int c = 0; c < width; ++c) {
        const bool blank = blankEverywhere(statistics, c);
        if (!blank && seenCharacter) {
            if (blanks > 0) {
                found.push_back({c, blanks});
            } else if (valuesStartHere(statistics, c)) {
                found.push_back({c, 0});
            }
        }
        seenCharacter = seenCharacter || !blank;
        blanks = blankColumn(statistics, c) ? blanks + 1 : 0;
    }
    return found;
}

// Keeps the boundaries after the widest blank runs, then those where digits and letters
// meet, the leftmost first on a tie, as many as 26 fields have.
int keepToFieldLimit(std::vector<Boundary>& found) {
    const int limit = kMaxFields - 1;
    const int extra = static_cast<int>(found.size()) - limit;
    if (extra <= 0) return 0;
    std::stable_sort(found.begin(), found.end(), [](const Boundary& a, const Boundary& b) {
        return a.blanksBefore > b.blanksBefore;
    });
    found.resize(limit);
    std::sort(found.begin(), found.end(),
              [](const Boundary& a, const Boundary& b) { return a.column < b.column; });
    return extra;
}

}  // namespace

GuessedFields guessFields(const ColumnStatistics& statistics) {
    GuessedFields fields;
    fields.width = statistics.width();
    std::vector<Boundary> found = boundaries(statistics, fields.width);
    fields.joinedBoundaries = keepToFieldLimit(found);
    fields.starts.push_back(0);
    for (const Boundary& boundary : found)
        fields.starts.push_back(boundary.column);
    return fields;
}

bool holdsNumbers(const ColumnStatistics& statistics, int first, int last) {
    bool anyValue = false;
    for (int c = first; c <= last; ++c) {
        if (statistics.notNumbers(c) > 0) return false;
        anyValue = anyValue || statistics.filled(c) > 0;
    }
    if (!anyValue) return false;
    if (first > 0 && statistics.joined(first - 1) > 0) return false;
    if (statistics.joined(last) > 0) return false;
    return !statistics.twoValuesWithin(first, last);
}

}  // namespace converter
