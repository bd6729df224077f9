// Closing the gate: the write under way is a write to a regular file, which ends soon.
#include "console/files/WriteGate.h"

#include <time.h>

namespace console {

void WriteGate::close() noexcept {
    closed_.store(true);
    const timespec pause{0, 100'000};
    while (writing_.load())
        ::nanosleep(&pause, nullptr);
}

}  // namespace console
