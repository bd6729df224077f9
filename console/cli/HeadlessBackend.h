// The backend of a run without the screens: no keys, no bell, the screen kept in memory
// only, and the program's own progress text (a part of one screen row) shown on one line
// of standard error when that is a terminal, a few times a second, never wider than the
// terminal.
#pragma once

#include <memory>
#include <string>

#include "console/Backend.h"
#include "console/cli/ProgressTicker.h"
#include "console/screen/ScreenGeometry.h"

namespace console {

class HeadlessBackend : public Backend {
  public:
    // The progress is the text of the screen from `progress` to the end of its row (the
    // place that the program's progress screen exports). `progressFd` is a terminal to show
    // it on, or -1 for none.
    HeadlessBackend(ScreenPos progress, int progressFd);
    // The same for the program `program`, which says on standard error what it waits for.
    HeadlessBackend(std::string program, ScreenPos progress, int progressFd);

    // A run without the screens takes no keys: polls find none, and waiting is a fault.
    std::string pollKey() override { return {}; }
    void waitForKey(const Screen& screen) override;
    void beep() override {}
    void screenChanged(const Screen& screen) override;
    void present(const Screen& screen) override { show(progressText(screen)); }
    // A run without the screens waits on the host with nothing to show but its progress.
    bool waitForHost(const Screen& screen, int fd, short events, int timeoutMs) override;
    bool keyWaiting(int) override { return false; }
    // Said once in a run, on a line of its own: the run may wait long, with nothing else
    // to show for it.
    void printerBusy(std::string_view file) override;
    bool enterGraphics() override { return true; }
    void finish(const Screen&, bool, const std::string&) override { clearProgress(); }
    // Raised by the ticker only, so never when there is no progress line: between two
    // ticks the console passes no screen change and no poll on, and it writes what the
    // program holds back only when it has to.
    const AttentionFlags* attentionFlags() const override { return &attention_; }

    // Takes the progress line away, so that what follows starts on a clean line.
    void clearProgress();

  private:
    std::string progressText(const Screen& screen) const;
    void show(const std::string& text);

    std::string program_;
    ScreenPos place_;
    int fd_;
    bool saidBusy_ = false;
    std::string shown_;
    AttentionFlags attention_{0};
    std::unique_ptr<ProgressTicker> ticker_;  // with a progress line only
};

}  // namespace console
