// Statement numbers: every operation that can fail carries a fixed reference number, which
// the error screen shows so that a user can quote it.
#pragma once

#include <utility>

#include "console/values/ConsoleError.h"

namespace converter {

// Runs `operation`; a console failure inside it leaves with `statementNumber` attached.
template <class Operation>
decltype(auto) atStatement(int statementNumber, Operation&& operation) {
    try {
        return std::forward<Operation>(operation)();
    } catch (console::ConsoleError& error) {
        error.setStatement(statementNumber);
        throw;
    }
}

}  // namespace converter
