// The handler does only what is safe in a signal handler: unlink the paths prepared
// beforehand, then end the process by the signal it caught, with the default action.
#include "printout/InterruptCleanup.h"

#include <signal.h>

#include "console/files/NewFiles.h"

namespace printout {
namespace {

constexpr int endingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM,
                                 SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU};

extern "C" void removeAndEnd(int signal) {
    console::new_files::removeAll();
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

}  // namespace printout
