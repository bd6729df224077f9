// An in-memory backend that passes changes and key polls on only every few calls, as the
// terminal does, and keeps a picture of every screen it is handed: a program that holds its
// writing back can then be held against one that writes everything at once.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "console/Screen.h"
#include "console/memory/MemoryBackend.h"

namespace testing_support {

// Every character with its colours, every point and the cursor.
inline std::string screenPicture(const console::Screen& screen) {
    std::string bytes;
    for (int r = 1; r <= console::kRows; ++r)
        for (int c = 1; c <= console::kColumns; ++c) {
            const console::Cell cell = screen.cellAt(r, c);
            bytes += static_cast<char>(cell.ch);
            bytes += static_cast<char>(cell.foreground | cell.background << 4);
        }
    for (int y = 0; y < console::kPointsHigh; ++y)
        for (int c = 1; c <= console::kColumns; ++c)
            bytes += static_cast<char>(screen.cellPointRow(y, c));
    bytes += static_cast<char>(screen.cursor().row);
    bytes += static_cast<char>(screen.cursor().column);
    return bytes;
}

struct ShowingsBackend : console::MemoryBackend {
    explicit ShowingsBackend(int callsPerCheck, std::string_view keys = {})
        : MemoryBackend(keys), callsPerCheck_(callsPerCheck) {}
    void screenChanged(const console::Screen& screen) override {
        showings.push_back(std::hash<std::string>{}(screenPicture(screen)));
    }
    int callsPerCheck() const override { return callsPerCheck_; }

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
    int callsPerCheck_;
};

}  // namespace testing_support
