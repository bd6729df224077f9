// The in-memory backend: keys come from a script, the screen stays readable cell by cell
// in the Console, and the bell, the showings and the end of the run are recorded. Waits on
// the host are real waits on the descriptor; a test can ask the run to end as a signal would.
#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "console/Backend.h"

namespace console {

// Thrown when a program waits for a key and the script has none left: the test ends there.
struct KeysExhausted : std::runtime_error {
    KeysExhausted() : std::runtime_error("the key script is used up") {}
};

class MemoryBackend : public Backend {
  public:
    explicit MemoryBackend(std::string_view script = {}, bool graphicsAvailable = true);

    void type(std::string_view script);  // more keys, as a key script
    std::size_t keysLeft() const { return keys_.size(); }

    std::string pollKey() override;
    void waitForKey(const Screen& screen) override;
    void beep() override { ++beeps_; }
    void screenChanged(const Screen&) override {}
    void present(const Screen& screen) override { see(screen); }
    bool waitForHost(const Screen&, int fd, short events, int timeoutMs) override;
    bool keyWaiting(int code) override;
    int endSignal() const override { return endSignal_; }
    void askToEnd(int signal) { endSignal_ = signal; }
    bool enterGraphics() override { return graphicsAvailable_; }
    void finish(const Screen& screen, bool clearDisplay, const std::string& report) override;

    int beeps() const { return beeps_; }
    void resetBeeps() { beeps_ = 0; }
    bool finished() const { return finished_; }
    bool displayCleared() const { return clearedAtEnd_; }
    const std::string& report() const { return report_; }
    // Where the cursor stood when the screen was last shown (at a wait for a key, or when
    // shown at once), or nothing when it was hidden then or never shown.
    std::optional<ScreenPos> cursorSeen() const { return cursorSeen_; }

  private:
    void see(const Screen& screen);

    std::deque<std::string> keys_;
    bool graphicsAvailable_;
    int beeps_ = 0;
    int endSignal_ = 0;
    bool finished_ = false;
    bool clearedAtEnd_ = false;
    std::string report_;
    std::optional<ScreenPos> cursorSeen_;
};

}  // namespace console
