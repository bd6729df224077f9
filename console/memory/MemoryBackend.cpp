// The in-memory backend used by every test of the programs.
#include "console/memory/MemoryBackend.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>

#include "console/memory/KeyScript.h"
#include "console/screen/KeyEvent.h"

namespace console {

// Feeds scripted keys to a program and records what it shows and how it ends. Keys wait in a queue
// that type fills and pollKey empties from the front.
MemoryBackend::MemoryBackend(std::string_view script, bool graphicsAvailable)
    : graphicsAvailable_(graphicsAvailable) {
    type(script);
}

void MemoryBackend::type(std::string_view script) {
    // The script is parsed in full before the first push, so a bad one leaves the queue unchanged.
    for (auto& key : parseKeyScript(script))
        keys_.push_back(std::move(key));
}

std::string MemoryBackend::pollKey() {
    if (keys_.empty()) return {};
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

bool MemoryBackend::waitForHost(const Screen&, int fd, short events, int timeoutMs) {
    pollfd waiting{fd, events, 0};
    // With a negative descriptor poll watches nothing and just sleeps for the timeout.
    const int count = poll(&waiting, fd >= 0 ? 1 : 0, timeoutMs);
    // A timeout or an interrupting signal gives false; other poll errors count as ready.
    return count > 0 || (count < 0 && errno != EINTR);
}

bool MemoryBackend::keyWaiting(int code) {
    // Searches the whole queue, not just its front, and removes nothing.
    return std::any_of(keys_.begin(), keys_.end(),
                       [code](const std::string& key) { return keyEventFrom(key).code == code; });
}

void MemoryBackend::waitForKey(const Screen& screen) {
    see(screen);
    // A pending end signal lets the wait return without a key.
    if (keys_.empty() && endSignal_ == 0) throw KeysExhausted();
}

void MemoryBackend::see(const Screen& screen) {
    cursorSeen_.reset();
    if (screen.cursorShown()) cursorSeen_ = screen.cursor();
}

void MemoryBackend::finish(const Screen&, bool clearDisplay, const std::string& report) {
    finished_ = true;
    clearedAtEnd_ = clearDisplay;
    report_ = report;
}

}  // namespace console
