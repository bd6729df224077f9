// The handler does only what is safe in a signal handler: unlink a path prepared beforehand,
// then end the process by the signal it caught, with the default action.
#include "printout/InterruptCleanup.h"

#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace printout {
namespace {

char preparedPath[PATH_MAX];
volatile std::sig_atomic_t pathPrepared = 0;

constexpr int endingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM,
                                 SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU};

extern "C" void removeAndEnd(int signal) {
    if (pathPrepared) ::unlink(preparedPath);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

}  // namespace

void installInterruptCleanup() {
    struct sigaction action {};
    action.sa_handler = removeAndEnd;
    sigfillset(&action.sa_mask);  // one handler at a time
    for (int signal : endingSignals) {
        // A signal ignored from the start stays ignored: nohup's hang-up, the shell's
        // interrupt for a job in the background.
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        ::sigaction(signal, &action, nullptr);
    }
    ::signal(SIGPIPE, SIG_IGN);
    ::signal(SIGXFSZ, SIG_IGN);
}

int createRemovedOnInterrupt(char* pattern) {
    if (std::strlen(pattern) >= sizeof preparedPath) {
        errno = ENAMETOOLONG;
        return -1;
    }
    sigset_t ending, before;
    sigemptyset(&ending);
    for (int signal : endingSignals)
        sigaddset(&ending, signal);
    ::sigprocmask(SIG_BLOCK, &ending, &before);
    int fd = ::mkstemp(pattern);
    if (fd >= 0) {
        std::strcpy(preparedPath, pattern);
        std::atomic_signal_fence(std::memory_order_seq_cst);
        pathPrepared = 1;
    }
    int error = errno;
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    errno = error;
    return fd;
}

void keepOnInterrupt() {
    pathPrepared = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

}  // namespace printout
