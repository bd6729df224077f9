// The in-memory backend used by every test of the programs.
#include "console/memory/MemoryBackend.h"

#include "console/memory/KeyScript.h"

namespace console {

MemoryBackend::MemoryBackend(std::string_view script, bool graphicsAvailable)
    : graphicsAvailable_(graphicsAvailable) {
    type(script);
}

void MemoryBackend::type(std::string_view script) {
    for (auto& key : parseKeyScript(script)) keys_.push_back(std::move(key));
}

std::string MemoryBackend::pollKey() {
    if (keys_.empty()) return {};
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

void MemoryBackend::waitForKey(const Screen& screen) {
    see(screen);
    if (keys_.empty()) throw KeysExhausted();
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
