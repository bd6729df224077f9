// The one check the fuzz targets make of a property: when it fails, the input is reported as
// a crash, with the property named. And the mark of a plain reference that a target compares
// with: its branches are no coverage to steer by, and it runs at full speed.
#pragma once

#include <cstdio>
#include <cstdlib>

#define FUZZ_REFERENCE __attribute__((no_sanitize("coverage")))

namespace fuzzing {

inline void require(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "property failed: %s\n", property);
    std::abort();
}

}  // namespace fuzzing
