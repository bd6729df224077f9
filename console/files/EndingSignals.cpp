// Asking the host what a signal does now before catching it.
#include "console/files/EndingSignals.h"

namespace console {

bool catchUnlessIgnored(int signal, void (*handler)(int), int flags) {
    struct sigaction before {};
    if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) return false;
    struct sigaction action {};
    action.sa_handler = handler;
    sigfillset(&action.sa_mask);
    action.sa_flags = flags;
    ::sigaction(signal, &action, nullptr);
    return true;
}

}  // namespace console
