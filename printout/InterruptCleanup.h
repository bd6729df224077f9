// Nothing of a run is left behind when a signal ends it: the new file it writes beside its
// target (console/files/Replacement.h) is removed by the signal handler itself.
#pragma once

namespace printout {

// Catches the signals that end a run (hang-up, interrupt, quit, termination, alarm, the user
// signals, the CPU time limit), unless the run was started with them ignored, to remove the
// new file and end by the same signal, and ignores SIGPIPE and SIGXFSZ so that a write into a
// closed pipe or past the file size limit fails and is reported like any other.
void installInterruptCleanup();

}  // namespace printout
