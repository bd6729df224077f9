// The paper a PDF page stands for: the printer's own continuous sheets, or cut office paper
// that each sheet is scaled onto.
#pragma once

#include <optional>
#include <string_view>

namespace printout {

enum class Paper { Continuous, Letter, A4 };

// "letter" or "a4", in any case.
std::optional<Paper> paperNamed(std::string_view name);

}  // namespace printout
