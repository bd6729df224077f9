// The gridlog command line: the screens as they always were, or the answers and the
// listing given as options and operands, and no screens at all.
#pragma once

namespace lister {

// The whole executable: returns its exit status.
int gridlogCommand(int argc, const char* const* argv);

}  // namespace lister
