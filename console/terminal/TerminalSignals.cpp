// Signal handlers that restore the terminal or ask the run to end, and the self-pipe that
// wakes the waits.
#include "console/terminal/TerminalSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "console/files/EndingSignals.h"

namespace console {

namespace {

// Everything a signal handler touches is plain data prepared beforehand.
char gLeave[256];
std::size_t gLeaveLength = 0;
termios gSaved{};
volatile std::sig_atomic_t gArmed = 0;
volatile std::sig_atomic_t gResized = 0;
volatile std::sig_atomic_t gEndSignal = 0;
std::atomic<unsigned>* gAttention = nullptr;
unsigned gAttentionBit = 0;
int gWakePipe[2] = {-1, -1};
sigset_t gCaught;  // the signals whose handlers are installed
std::terminate_handler gPreviousTerminate = nullptr;

static_assert(std::atomic<unsigned>::is_always_lock_free, "the handlers raise the flag");

// Faults of the program itself, and the signal users send for a core dump.
constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE,
                                 SIGILL,  SIGTRAP, SIGSYS, SIGQUIT};

void writeAll(int fd, const char* data, std::size_t length) {
    while (length > 0) {
        const ssize_t n = write(fd, data, length);
        if (n <= 0) return;
        data += n;
        length -= static_cast<std::size_t>(n);
    }
}

void endNow(int signal) {
    restoreTerminalNow();
    // Take the usual course (end, or end with a core dump) now that the terminal is back.
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    std::raise(signal);
}

void wake() {
    const int saved = errno;
    const char byte = 1;
    if (gWakePipe[1] >= 0) {
        const ssize_t written = write(gWakePipe[1], &byte, 1);
        (void)written;  // a full pipe already says enough
    }
    if (gAttention) gAttention->fetch_or(gAttentionBit, std::memory_order_relaxed);
    errno = saved;
}

void onFatalSignal(int signal) {
    endNow(signal);
}

// The first one asks; a second one means it.
void onEndingSignal(int signal) {
    if (gEndSignal != 0) {
        endNow(gEndSignal);
        return;
    }
    gEndSignal = signal;
    wake();
}

void onResize(int) {
    gResized = 1;
    wake();
}

void onTerminate() {
    restoreTerminalNow();
    if (gPreviousTerminate) gPreviousTerminate();
    std::abort();
}

void onExit() {
    restoreTerminalNow();
}

}  // namespace

void installTerminalSignals() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    if (pipe(gWakePipe) == 0) {
        for (int fd : gWakePipe) {
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
            fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
    }
    // The signals that end a run (kEndingSignals) ask it to end here. One the caller ignored
    // stays ignored (catchUnlessIgnored), the faults and SIGQUIT too; a change of the
    // window size is no request of the caller's, and is always followed.
    sigemptyset(&gCaught);
    for (int signal : kEndingSignals)
        if (catchUnlessIgnored(signal, onEndingSignal, SA_RESTART)) sigaddset(&gCaught, signal);
    for (int signal : kFatalSignals)
        if (catchUnlessIgnored(signal, onFatalSignal, SA_RESTART)) sigaddset(&gCaught, signal);
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    struct sigaction resize {};
    resize.sa_handler = onResize;
    sigemptyset(&resize.sa_mask);
    resize.sa_flags = SA_RESTART;
    sigaction(SIGWINCH, &resize, nullptr);
    gPreviousTerminate = std::set_terminate(onTerminate);
    std::atexit(onExit);
}

void armTerminalRestore(const std::string& leaveSequence, const termios& saved) {
    gLeaveLength = std::min(leaveSequence.size(), sizeof gLeave);
    std::memcpy(gLeave, leaveSequence.data(), gLeaveLength);
    gSaved = saved;
    gArmed = 1;
}

void disarmTerminalRestore() {
    gArmed = 0;
}

void restoreTerminalNow() {
    if (!gArmed) return;
    gArmed = 0;
    writeAll(STDOUT_FILENO, gLeave, gLeaveLength);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &gSaved);
}

void setSignalAttentionFlag(std::atomic<unsigned>* flags, unsigned bit) {
    gAttentionBit = bit;
    gAttention = flags;
}

int signalWakeFd() {
    return gWakePipe[0];
}

void drainSignalWakes() {
    char drain[64];
    while (gWakePipe[0] >= 0 && read(gWakePipe[0], drain, sizeof drain) > 0) {
    }
}

bool takeResizeSignal() {
    if (!gResized) return false;
    gResized = 0;
    drainSignalWakes();
    return true;
}

int requestedEndSignal() {
    return gEndSignal;
}

void askToEnd(int signal) {
    if (gEndSignal == 0) gEndSignal = signal;
    wake();
}

// A signal the caller ignored is not raised: the process only ends with its status.
void endByRequestedSignal() {
    const int signal = gEndSignal;
    if (sigismember(&gCaught, signal) == 1) endNow(signal);
    restoreTerminalNow();
    std::_Exit(128 + signal);
}

}  // namespace console
