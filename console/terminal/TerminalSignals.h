// Keeps the terminal usable on every way out of a run: the signals that end a process
// (and a crash) first put the terminal back and then take their usual course; a change of
// the window size becomes a readable pipe, so a wait for keys notices it.
#pragma once

#include <termios.h>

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

// The read end of the pipe that becomes readable when the window size changed.
int resizeSignalFd();
// True (once) when the window size changed since the last call.
bool takeResizeSignal();

}  // namespace console
