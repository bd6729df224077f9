// A stream that keeps nothing, in the place of standard error while the library runs.
#include "console/workbook/QuietLibrary.h"

#include <stdio.h>
#include <sys/types.h>

namespace console {

namespace {

ssize_t keepNothing(void*, const char*, size_t size) {
    return static_cast<ssize_t>(size);
}

// Made once, unbuffered, and never closed. Null if it could not be made: the library's
// lines then reach standard error as before.
std::FILE* silentStream() {
    static std::FILE* const stream = [] {
        std::FILE* made = fopencookie(nullptr, "w", {nullptr, keepNothing, nullptr, nullptr});
        if (made != nullptr) std::setvbuf(made, nullptr, _IONBF, 0);
        return made;
    }();
    return stream;
}

}  // namespace

QuietLibrary::QuietLibrary() noexcept : saved_(stderr) {
    if (std::FILE* silent = silentStream()) stderr = silent;
}

QuietLibrary::~QuietLibrary() {
    stderr = saved_;
}

}  // namespace console
