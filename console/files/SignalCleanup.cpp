// The handler does only what is safe in a signal handler, then lets the signal take its
// usual course.
#include "console/files/SignalCleanup.h"

#include <csignal>

#include "console/files/EndingSignals.h"
#include "console/files/NewFiles.h"
#include "console/files/UndoableAppend.h"

namespace console {

namespace {

// Every other signal is blocked meanwhile; the one raised again is delivered, with its
// usual course, as the handler returns.
extern "C" void cleanUpAndEnd(int signal) {
    UndoableAppend::undoAllNoted();
    new_files::removeAll();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void cleanUpOnSignals() {
    for (const int signal : kEndingSignals)
        catchUnlessIgnored(signal, cleanUpAndEnd, 0);
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace console
