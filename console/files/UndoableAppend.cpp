// A fixed table of the files being appended to, which a signal handler can walk without
// taking memory or locks, and the taking back itself, with calls a handler may make.
#include "console/files/UndoableAppend.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>

#include "console/files/NewFiles.h"

namespace console {

namespace {

constexpr std::size_t kSlots = 4;  // a run has one printer file

struct Slot {
    volatile std::sig_atomic_t used = 0;
    int fd = -1;
    off_t length = 0;
    bool made = false;
    char path[new_files::kLongestPath];
    WriteGate gate;
};

std::array<Slot, kSlots> slots;

bool sameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// A file the run made and found empty when it held it is removed, as long as the name still
// reaches it; any other is cut back to its length.
void takeBack(Slot& slot) noexcept {
    slot.gate.close();
    struct stat open {
    }, named{};
    if (::fstat(slot.fd, &open) != 0 || !S_ISREG(open.st_mode)) return;
    if (slot.made && slot.length == 0 && ::stat(slot.path, &named) == 0 && sameFile(open, named)) {
        ::unlink(slot.path);
    } else if (open.st_size > slot.length) {
        [[maybe_unused]] const int ignored = ::ftruncate(slot.fd, slot.length);
    }
}

}  // namespace

UndoableAppend::UndoableAppend(int fd, const std::string& path, bool made) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return;
    if (path.size() >= new_files::kLongestPath) return;
    for (std::size_t i = 0; i < kSlots; ++i) {
        Slot& slot = slots[i];
        if (slot.used) continue;
        slot.fd = fd;
        slot.length = info.st_size;
        slot.made = made;
        std::memcpy(slot.path, path.c_str(), path.size() + 1);
        slot.gate.reopen();
        // A handler that sees the slot used sees it filled in.
        std::atomic_signal_fence(std::memory_order_seq_cst);
        slot.used = 1;
        slot_ = static_cast<int>(i);
        return;
    }
}

UndoableAppend::~UndoableAppend() {
    if (slot_ >= 0) slots[static_cast<std::size_t>(slot_)].used = 0;
}

void UndoableAppend::undo() {
    if (slot_ < 0) return;
    takeBack(slots[static_cast<std::size_t>(slot_)]);
    slots[static_cast<std::size_t>(slot_)].used = 0;
    slot_ = -1;
}

WriteGate* UndoableAppend::gate() {
    return slot_ >= 0 ? &slots[static_cast<std::size_t>(slot_)].gate : nullptr;
}

void UndoableAppend::undoAllNoted() noexcept {
    for (Slot& slot : slots)
        if (slot.used) takeBack(slot);
}

}  // namespace console
