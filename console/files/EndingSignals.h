// The signals whose usual course ends a process, and the rule every run keeps with them: a
// signal that was ignored when the program started (the hang-up under nohup, the interrupt
// of a job a shell started in the background) stays ignored, so that the caller's choice
// holds for the whole run.
#pragma once

#include <csignal>

namespace console {

inline constexpr int kEndingSignals[] = {SIGTERM,   SIGHUP,  SIGINT,  SIGUSR1, SIGUSR2, SIGALRM,
                                         SIGVTALRM, SIGPROF, SIGXCPU, SIGPOLL, SIGPWR,  SIGSTKFLT};

// Has `handler` catch `signal`, with every signal blocked while it runs and `flags` for the
// rest, unless the signal is ignored now. False when it is, and so stays ignored.
bool catchUnlessIgnored(int signal, void (*handler)(int), int flags);

}  // namespace console
