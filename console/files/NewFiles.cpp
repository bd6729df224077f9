// A fixed table of paths that a signal handler can walk without taking memory or locks.
#include "console/files/NewFiles.h"

#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>

namespace console::new_files {

namespace {

constexpr std::size_t kSlots = 8;  // a run has one or two outputs

struct Slot {
    volatile std::sig_atomic_t used = 0;
    char path[kLongestPath];
};

std::array<Slot, kSlots> slots;

}  // namespace

void remember(const std::string& path) {
    if (path.size() >= kLongestPath) return;
    for (Slot& slot : slots) {
        if (slot.used) continue;
        std::memcpy(slot.path, path.c_str(), path.size() + 1);
        slot.used = 1;
        return;
    }
}

void forget(const std::string& path) {
    for (Slot& slot : slots)
        if (slot.used && path == slot.path) slot.used = 0;
}

void removeAll() noexcept {
    for (Slot& slot : slots)
        if (slot.used) ::unlink(slot.path);
}

}  // namespace console::new_files
