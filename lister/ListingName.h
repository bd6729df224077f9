// Completing the typed name of the listing with drive B: and the extension ".prn".
#pragma once

#include <string>
#include <string_view>

namespace lister {

// Without a colon the name gets "b:" in front (cut to 11 characters); then, without a
// point, ".prn" behind (cut to 14). The name is otherwise kept as typed.
std::string completeListingName(std::string_view typed);

}  // namespace lister
