// Showing the progress text on standard error.
#include "console/cli/HeadlessBackend.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "console/cli/base/Messages.h"

namespace console {

namespace {

constexpr auto kShowEvery = std::chrono::milliseconds(100);

void writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
        if (wrote <= 0) return;  // progress is not worth a failure
        bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
}

// The terminal's width in columns, or 0 when it does not say.
std::size_t terminalWidth(int fd) {
    winsize size{};
    return ::ioctl(fd, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
}

// Cut to `room` characters, the middle giving way to "...": the start says what the text
// counts and the end holds the count, which is what changes.
std::string elideMiddle(const std::string& text, std::size_t room) {
    constexpr std::string_view kDots = "...";
    if (text.size() <= room) return text;
    if (room <= kDots.size()) return text.substr(0, room);
    const std::size_t head = (room - kDots.size()) / 2;
    const std::size_t tail = room - kDots.size() - head;
    return text.substr(0, head) + std::string(kDots) + text.substr(text.size() - tail);
}

}  // namespace

HeadlessBackend::HeadlessBackend(ScreenPos progress, int progressFd)
    : HeadlessBackend(program_invocation_short_name, progress, progressFd) {}

HeadlessBackend::HeadlessBackend(std::string program, ScreenPos progress, int progressFd)
    : program_(std::move(program)), place_(progress), fd_(progressFd) {
    if (fd_ >= 0)
        ticker_ = std::make_unique<ProgressTicker>(attention_, attention::kLook, kShowEvery);
}

void HeadlessBackend::waitForKey(const Screen&) {
    throw std::logic_error("a run without the screens waited for a key");
}

// Called once the ticker has raised the flag: a conversion changes its screen once a record,
// far more often than anybody can read the progress, and each change passed on would also
// write what the program holds back.
void HeadlessBackend::screenChanged(const Screen& screen) {
    attention_.fetch_and(~attention::kLook, std::memory_order_relaxed);
    show(progressText(screen));
}

void HeadlessBackend::printerBusy(std::string_view file) {
    if (saidBusy_) return;
    saidBusy_ = true;
    clearProgress();
    say(program_, aboutFile(file, "waiting for another run to finish printing into it"));
}

bool HeadlessBackend::waitForHost(const Screen& screen, int fd, short events, int timeoutMs) {
    if (fd_ >= 0) show(progressText(screen));
    pollfd waiting{fd, events, 0};
    const int count = ::poll(&waiting, fd >= 0 ? 1 : 0, timeoutMs);
    return count > 0 || (count < 0 && errno != EINTR);
}

std::string HeadlessBackend::progressText(const Screen& screen) const {
    const std::string row = screen.rowText(place_.row);
    const auto from = static_cast<std::size_t>(place_.column - 1);
    return from < row.size() ? row.substr(from) : std::string();
}

// Carriage return, the text, and the terminal's erase to the end of the line. The text
// leaves the line's last column free, so that it never wraps, whatever the terminal does
// at its last column; the width is asked each time, as the window may change.
void HeadlessBackend::show(const std::string& text) {
    if (fd_ < 0) return;
    const std::size_t width = terminalWidth(fd_);
    const std::string line = width == 0 ? text : elideMiddle(text, width - 1);
    if (line == shown_) return;
    shown_ = line;
    writeAll(fd_, "\r" + line + "\x1b[K");
}

void HeadlessBackend::clearProgress() {
    if (fd_ < 0 || shown_.empty()) return;
    writeAll(fd_, "\r\x1b[K");
    shown_.clear();
}

}  // namespace console
