// Signal handlers that restore the terminal, and the self-pipe of the resize signal.
#include "console/terminal/TerminalSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace console {

namespace {

// Everything a signal handler touches is plain data prepared beforehand.
char gLeave[256];
std::size_t gLeaveLength = 0;
termios gSaved{};
volatile std::sig_atomic_t gArmed = 0;
volatile std::sig_atomic_t gResized = 0;
int gResizePipe[2] = {-1, -1};
std::terminate_handler gPreviousTerminate = nullptr;

void writeAll(int fd, const char* data, std::size_t length) {
    while (length > 0) {
        const ssize_t n = write(fd, data, length);
        if (n <= 0) return;
        data += n;
        length -= static_cast<std::size_t>(n);
    }
}

void onFatalSignal(int signal) {
    restoreTerminalNow();
    // Take the usual course (end, or end with a core dump) now that the terminal is back.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void onResize(int) {
    const int saved = errno;
    gResized = 1;
    const char byte = 1;
    if (gResizePipe[1] >= 0) {
        const ssize_t written = write(gResizePipe[1], &byte, 1);
        (void)written;  // a full pipe already says enough
    }
    errno = saved;
}

void onTerminate() {
    restoreTerminalNow();
    if (gPreviousTerminate) gPreviousTerminate();
    std::abort();
}

void onExit() {
    restoreTerminalNow();
}

void handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

}  // namespace

void installTerminalSignals() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    if (pipe(gResizePipe) == 0) {
        for (int fd : gResizePipe) {
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
            fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
    }
    for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        handle(signal, onFatalSignal);
    handle(SIGWINCH, onResize);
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

int resizeSignalFd() {
    return gResizePipe[0];
}

bool takeResizeSignal() {
    if (!gResized) return false;
    gResized = 0;
    char drain[64];
    while (gResizePipe[0] >= 0 && read(gResizePipe[0], drain, sizeof drain) > 0) {
    }
    return true;
}

}  // namespace console
