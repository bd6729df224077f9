// What ends a conversion early: one line saying what went wrong, for the command's report.
#pragma once

#include <stdexcept>

namespace printout {

struct ConversionFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace printout
