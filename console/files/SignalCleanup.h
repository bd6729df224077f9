// What a run from a script leaves when a signal ends it: nothing of its own. Every signal
// that ends a process (kEndingSignals), unless it was ignored at the start, first removes
// the new files of the run's outputs (NewFiles.h) and takes back what the run appended to
// its printer file (UndoableAppend.h), and then ends the process as it would have. SIGXFSZ
// is ignored, so that a write past the file-size limit fails and is reported like a full
// disk, rather than ending the run halfway through a piece.
#pragma once

namespace console {

void cleanUpOnSignals();

}  // namespace console
