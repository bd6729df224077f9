// The console error an action raises, and its code.
#pragma once

#include <functional>
#include <optional>
#include <ostream>

#include "console/values/ConsoleError.h"

namespace console {

// Failing expectations show a code by its number.
inline void PrintTo(ErrorCode code, std::ostream* out) {
    *out << codeNumber(code);
}

}  // namespace console

namespace testing_support {

// The console error an action raises, none when it raises none.
inline std::optional<console::ConsoleError> failureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const console::ConsoleError& e) {
        return e;
    }
    return std::nullopt;
}

// The code of the console error an action raises, none when it raises none.
inline std::optional<console::ErrorCode> codeOf(const std::function<void()>& action) {
    if (const auto failure = failureOf(action)) return failure->code();
    return std::nullopt;
}

}  // namespace testing_support
