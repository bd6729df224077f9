// The fields a layout guess finds in the column counters of the records it has seen: where
// they start, and which of them hold numbers.
#pragma once

#include <vector>

#include "converter/ColumnStatistics.h"

namespace converter {

// "Nearly all": the share of the records reaching a column (in percent) in which a value
// must start there, where digits and letters meet, for a field to start there.
inline constexpr int kNearlyAllPercent = 95;

struct GuessedFields {
    std::vector<int> starts;   // each field's first column, counted from 0; the first is 0
    int width = 0;             // the last field ends at column width - 1
    int joinedBoundaries = 0;  // boundaries left out to keep to 26 fields
};

// A field starts at column c (over the columns the records cover) when
//  - column c - 1 is blank in every record that reaches it and column c is not in some, or
//  - digits turn to letters or letters to digits from c - 1 to c in some record, and a
//    value starts at c in nearly all the records that reach it (touching fields: 12345ABC);
// and at least two records reach the columns: what one record alone has past the others is
// its own words. No field starts before the first character of any record. When that gives
// more than 26 fields, the boundaries after the narrowest blank columns go first.
GuessedFields guessFields(const ColumnStatistics& statistics);

// Whether every value in columns first to last is a number in the common form, and the
// field holds at least one: no record has another character there, or two values, or a
// value that runs on over the field's edge.
bool holdsNumbers(const ColumnStatistics& statistics, int first, int last);

}  // namespace converter
