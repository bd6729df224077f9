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
    for (const auto plane : {screen.characterPlane(), screen.colourPlane(), screen.pointPlane()})
        bytes.append(reinterpret_cast<const char*>(plane.data()), plane.size());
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
