// The code of the console error an action raises.
#pragma once

#include <functional>

#include "console/values/ConsoleError.h"

namespace testing_support {

// The code of the console error an action raises, 0 when it raises none.
inline int codeOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const console::ConsoleError& e) {
        return e.code();
    }
    return 0;
}

}  // namespace testing_support
