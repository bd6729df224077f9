// An in-memory backend that asks to hear of changes and key polls only now and then, as the
// terminal does (its watch raises a flag every few milliseconds), and keeps a picture of
// every screen it is handed: a program that holds its writing back can then be held against
// one that writes everything at once. Here the test's own steps stand for the clock: every
// `lookEvery`-th tick() raises the flag, and the next change or poll that reaches the
// backend lowers it. With `lookEvery` 1 the console passes every change on.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "console/memory/MemoryBackend.h"
#include "console/screen/Screen.h"

namespace testing_support {

// Every character with its colours, every point and the cursor.
inline std::string screenPicture(const console::Screen& screen) {
    std::string bytes;
    for (const auto plane : {screen.characterPlane(), screen.colourPlane(), screen.pointPlane()})
        bytes.append(reinterpret_cast<const char*>(plane.data()), plane.size());
    bytes += static_cast<char>(screen.cursor().row);
    bytes += static_cast<char>(screen.cursor().column);
    return bytes;
}

struct ShowingsBackend : console::MemoryBackend {
    explicit ShowingsBackend(int lookEvery, std::string_view keys = {})
        : MemoryBackend(keys), lookEvery_(lookEvery) {}
    void screenChanged(const console::Screen& screen) override {
        showings.push_back(std::hash<std::string>{}(screenPicture(screen)));
        flags_.store(0, std::memory_order_relaxed);
    }
    const console::AttentionFlags* attentionFlags() const override {
        return lookEvery_ > 1 ? &flags_ : nullptr;
    }
    // One step of the test: now and then the backend wants to look again.
    void tick() {
        if (++ticks_ % lookEvery_ == 0) flags_.store(console::attention::kLook);
    }

    // True when every showing here is one of `all`, in the same order.
    bool showingsAmong(const std::vector<std::size_t>& all) const {
        auto next = all.begin();
        for (const std::size_t showing : showings) {
            next = std::find(next, all.end(), showing);
            if (next == all.end()) return false;
        }
        return true;
    }

    std::vector<std::size_t> showings;  // a fingerprint of each picture

  private:
    int lookEvery_;
    long ticks_ = 0;
    console::AttentionFlags flags_{console::attention::kLook};
};

}  // namespace testing_support
