// The output line of the record being converted, in the form the run writes.
#pragma once

#include <optional>

#include "converter/OutputLine.h"
#include "converter/Session.h"

namespace converter {

// The output lines of the records of one conversion; the import form is worked out once the
// field types are known.
class RecordLines {
  public:
    explicit RecordLines(Session& session) : session_(session) {}
    // Builds outputLine from recordText (its quotes already replaced) and returns the count
    // of zero-filled fields. Fields still waiting for their type take it from this record
    // first. Raises code 6 for a number beyond the number range.
    int build();

  private:
    Session& session_;
    std::optional<OutputLineBuilder> importForm_;
};

}  // namespace converter
