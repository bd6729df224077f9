// The sliceup command line: the screens as they always were, or with --csv and
// --save-layout, or a conversion with --layout and no screens at all.
#pragma once

namespace converter {

// The whole executable: returns its exit status.
int sliceupCommand(int argc, const char* const* argv);

}  // namespace converter
