// Nothing of a run is left behind when a signal ends it: the one temporary file it has open
// at a time is removed by the signal handler itself.
#pragma once

namespace printout {

// Catches the signals that end a run (hang-up, interrupt, quit, termination, alarm, the user
// signals, the CPU time limit), unless the run was started with them ignored, to remove the
// temporary file and end by the same signal, and
// ignores SIGPIPE and SIGXFSZ so that a write into a closed pipe or past the file size limit
// fails and is reported like any other.
void installInterruptCleanup();

// mkstemp(3) on `pattern`, with the signals held until the handler knows the file's name: the
// file a signal removes from now on. Returns the descriptor, or -1 with errno set.
int createRemovedOnInterrupt(char* pattern);

// Tells the handler that the file is gone or has become the target, before or after that
// happens: removing a name that no longer exists does no harm.
void keepOnInterrupt();

}  // namespace printout
