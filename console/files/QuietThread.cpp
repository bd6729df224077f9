// The signal mask is the new thread's from its start, so no signal can ever reach it.
#include "console/files/QuietThread.h"

#include <pthread.h>
#include <signal.h>

#include <utility>

namespace console {

std::thread startQuietThread(std::function<void()> body) {
    sigset_t all, before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    std::thread thread(std::move(body));
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return thread;
}

}  // namespace console
