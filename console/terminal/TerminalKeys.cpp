// The keys: the terminal's bytes read without waiting and handed to the key reader, and the
// waits for a key, or for the host with the terminal and the signals heard meanwhile.
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include "console/terminal/TerminalBackend.h"
#include "console/terminal/TerminalSignals.h"

namespace console {

// The console has just called screenChanged(), which read what the terminal sent.
std::string TerminalBackend::pollKey() {
    if (keys_.empty()) return {};
    std::string key = keys_.take(KeyReader::Clock::now()).value_or(std::string());
    flagKeys();
    return key;
}

void TerminalBackend::flagKeys() {
    if (keys_.ready(KeyReader::Clock::now())) {
        attention_.fetch_or(attention::kKeys, std::memory_order_relaxed);
    } else {
        attention_.fetch_and(~attention::kKeys, std::memory_order_relaxed);
    }
}

// A key typed ahead is taken without showing the screen first: the program does not wait,
// and the screen is shown as it is whenever it does (and at the bounded rate meanwhile).
void TerminalBackend::waitForKey(const Screen& screen) {
    readWaiting();
    if (keys_.ready(KeyReader::Clock::now())) {
        flagKeys();
        return;
    }
    present(screen);
    for (;;) {
        readWaiting();
        if (keys_.ready(KeyReader::Clock::now())) {
            flagKeys();
            return;
        }
        // Under nohup the hang-up is ignored and the run goes on while it needs no key; a
        // key it waits for can no longer come.
        if (inputGone_) askToEnd(SIGHUP);
        if (requestedEndSignal() != 0) return;
        pollfd fds[2] = {{inputGone_ ? -1 : STDIN_FILENO, POLLIN, 0}, {signalWakeFd(), POLLIN, 0}};
        const int timeout = keys_.millisecondsToWait(KeyReader::Clock::now());
        if (poll(fds, 2, timeout) < 0 && errno != EINTR) terminalGone();
        if (takeResizeSignal()) {
            followWindowSize();
            draw(screen);
        }
        drainSignalWakes();
    }
}

// One round of a wait on the host, with the terminal's bytes and the signals heard too.
bool TerminalBackend::waitForHost(const Screen& screen, int fd, short events, int timeoutMs) {
    int timeout = timeoutMs;
    const auto shorten = [&timeout](int ms) {
        if (ms >= 0 && (timeout < 0 || ms < timeout)) timeout = ms;
    };
    shorten(drawWhenDue(screen));
    shorten(keys_.millisecondsToSettle(KeyReader::Clock::now()));
    pollfd fds[3] = {
        {fd, events, 0}, {inputGone_ ? -1 : STDIN_FILENO, POLLIN, 0}, {signalWakeFd(), POLLIN, 0}};
    if (poll(fds, 3, timeout) < 0) return false;  // a signal: the caller looks again
    if (fds[1].revents != 0) readAvailable();
    if (takeResizeSignal()) {
        followWindowSize();
        draw(screen);
    }
    drainSignalWakes();
    flagKeys();
    if (requestedEndSignal() != 0) attention_.fetch_or(attention::kLook, std::memory_order_relaxed);
    return fd >= 0 && fds[0].revents != 0;
}

bool TerminalBackend::keyWaiting(int code) {
    return keys_.holds(code, KeyReader::Clock::now());
}

int TerminalBackend::endSignal() const {
    return requestedEndSignal();
}

void TerminalBackend::readWaiting() {
    if (inputGone_) return;
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    if (poll(&fd, 1, 0) > 0) readAvailable();
}

// The bytes count from when the watch saw them arrive, if it did: a lone Esc is the Esc key
// 25 ms after it was typed, however late the program came to read it.
void TerminalBackend::readAvailable() {
    char bytes[512];
    const ssize_t n = read(STDIN_FILENO, bytes, sizeof bytes);
    if (n > 0) {
        const auto now = KeyReader::Clock::now();
        const auto arrived = watch_ ? watch_->takeArrival(lastRead_) : std::nullopt;
        lastRead_ = now;
        keys_.add(std::string_view(bytes, static_cast<std::size_t>(n)),
                  std::min(arrived.value_or(now), now));
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        terminalGone();
    }
}

// The terminal hung up: the run ends as a hang-up ends it, at the console's next look; with
// the hang-up ignored it goes on until it waits for a key.
void TerminalBackend::terminalGone() {
    if (inputGone_) return;
    inputGone_ = true;
    std::raise(SIGHUP);
}

}  // namespace console
