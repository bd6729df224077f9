// The output line of the record being converted, in the form the run writes.
#pragma once

#include "converter/Session.h"

namespace converter {

// Builds outputLine from recordText (its quotes already replaced) and returns the count of
// zero-filled fields. Fields still waiting for their type take it from this record first.
// Raises code 6 for a number beyond the number range.
int buildRecordLine(Session& session);

}  // namespace converter
