// Keeps the terminal usable on every way out of a run. A signal that ends a process (SIGTERM,
// SIGHUP, SIGINT, SIGUSR1, ...) asks the run to end: the console ends it at its next poll or
// wait, through the normal end of the run, so files are closed and the printer gets every
// page already made; a second such signal, a crash, SIGQUIT, std::terminate or exit() first
// put the terminal back and then take their usual course at once. A broken pipe and the
// file-size limit (SIGPIPE, SIGXFSZ) are ignored: the write fails and reports it. A change
// of the window size and a signal that asks the run to end make a pipe readable, so a wait
// notices them, and raise the console's attention flag. A signal that was ignored when the
// program started (nohup's hang-up) stays ignored.
#pragma once

#include <termios.h>

#include <atomic>
#include <string>

namespace console {

// Installs the handlers; call before curses starts, so curses keeps its own out.
void installTerminalSignals();

// From now on a fatal signal, std::terminate or exit() first writes `leaveSequence` to
// the terminal and puts back the terminal modes `saved`.
void armTerminalRestore(const std::string& leaveSequence, const termios& saved);
// The terminal was put back the ordinary way: nothing more to restore.
void disarmTerminalRestore();
// Restores now, if armed (safe inside a signal handler).
void restoreTerminalNow();

// The flag word and the bit in it that the handlers raise (null: none).
void setSignalAttentionFlag(std::atomic<unsigned>* flags, unsigned bit);
// The read end of the pipe that becomes readable when the window size changed or the run is
// asked to end; drainSignalWakes() empties it.
int signalWakeFd();
void drainSignalWakes();
// True (once) when the window size changed since the last call.
bool takeResizeSignal();
// The signal that asked the run to end, or 0.
int requestedEndSignal();
// Asks the run to end as `signal` does, unless another signal asked first: for a run that
// needs the terminal after it hung up, the hang-up being ignored.
void askToEnd(int signal);
// Ends the process by the signal that asked the run to end, as that signal would have; one
// the caller ignored only gives its exit status (128 + its number).
[[noreturn]] void endByRequestedSignal();

}  // namespace console
